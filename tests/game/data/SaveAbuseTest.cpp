#include <sqlite3.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "support/GameDataTest.h"

// A rich save is damaged one stored value at a time, by seeded mutations, and launched on. Whatever the mutation, the
// launch ends without an engine error; the player's part of every record that it did not touch is as it was; what the
// launch stored, the next launch reads the same and tells nothing of; and a purchase after it survives a restart.

using Kestrow::DataManager;
using Kestrow::GameDataManager;
using nlohmann::json;
namespace fs = std::filesystem;

namespace SaveAbuse {
namespace {

// The save file

/// A value as the save file holds it: its SQLite type, and its bytes, a number's in decimal.
struct Cell {
    int type = SQLITE_NULL;
    std::string bytes;
};
using Cells = std::map<std::string, Cell>;

class Database {
public:
    explicit Database(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(handle));
    }
    ~Database() { sqlite3_close(handle); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Cells Read() {
        Cells cells;
        sqlite3_stmt* query = Prepare("SELECT key, value FROM prefs");
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, 1));
            cells[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = {
                sqlite3_column_type(query, 1), std::string(bytes ? bytes : "", sqlite3_column_bytes(query, 1))};
        }
        sqlite3_finalize(query);
        return cells;
    }

    /// None removes the key's row.
    void Put(const std::string& key, const std::optional<Cell>& cell) {
        Run(cell ? "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?", key,
            cell, false);
    }

    /// A second row of the key, keyed by its bytes as a BLOB, as only another program writes it.
    void PutShadow(const std::string& key, const Cell& cell) {
        Run("INSERT INTO prefs (rowid, key, value) VALUES (9223372036854775807, ?, ?)", key, cell, true);
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(handle));
        }
        return statement;
    }

    void Run(const char* sql, const std::string& key, const std::optional<Cell>& cell, bool keyAsBlob) {
        sqlite3_stmt* statement = Prepare(sql);
        const int size = static_cast<int>(key.size());
        if (keyAsBlob) {
            sqlite3_bind_blob(statement, 1, key.data(), size, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(statement, 1, key.data(), size, SQLITE_TRANSIENT);
        }
        if (cell) {
            const std::string& bytes = cell->bytes;
            switch (cell->type) {
                case SQLITE_INTEGER: sqlite3_bind_int64(statement, 2, std::stoll(bytes)); break;
                case SQLITE_FLOAT: sqlite3_bind_double(statement, 2, std::stod(bytes)); break;
                case SQLITE_TEXT:
                    sqlite3_bind_text(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                    break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
                    break;
                default: sqlite3_bind_null(statement, 2);
            }
        }
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(handle));
    }

    sqlite3* handle = nullptr;
};

// Where the values of a JSON text stand in it

/// A value of a JSON text, by its place in the text.
struct Span {
    size_t begin = 0, end = 0;
    char kind = 0;         // '{', '[', '"', or '0' for a number or a literal
    size_t nameBegin = 0;  // in an object, where its member's name starts; else `begin`
    std::string name;      // its member's name, or its place in a list
    std::vector<Span> inner;

    std::string_view In(std::string_view text) const { return text.substr(begin, end - begin); }
    bool Holds(size_t at) const { return at >= nameBegin && at < end; }
};

/// Reads a well-formed JSON text, as the game writes one.
class SpanReader {
public:
    explicit SpanReader(std::string_view text) : text(text) {}

    Span Read() {
        Skip();
        return Value();
    }

private:
    Span Value() {
        Span span{.begin = at, .kind = text.at(at), .nameBegin = at};
        if (span.kind == '{' || span.kind == '[') {
            const char close = span.kind == '{' ? '}' : ']';
            ++at;
            Skip();
            while (text.at(at) != close) {
                const size_t nameBegin = at;
                std::string name = std::to_string(span.inner.size());
                if (span.kind == '{') {
                    name = String();
                    Skip();
                    ++at;  // the colon
                    Skip();
                }
                Span member = Value();
                member.nameBegin = nameBegin;
                member.name = std::move(name);
                span.inner.push_back(std::move(member));
                Skip();
                if (text.at(at) == ',') ++at;
                Skip();
            }
            ++at;
        } else if (span.kind == '"') {
            String();
        } else {
            span.kind = '0';
            while (at < text.size() && !std::strchr(",]} \n\r\t", text[at])) ++at;
        }
        span.end = at;
        return span;
    }

    /// Returns its content, escapes as they stand.
    std::string String() {
        const size_t begin = ++at;
        while (text.at(at) != '"') at += text[at] == '\\' ? 2 : 1;
        return std::string(text.substr(begin, at++ - begin));
    }

    void Skip() {
        while (at < text.size() && std::strchr(" \n\r\t", text[at])) ++at;
    }

    std::string_view text;
    size_t at = 0;
};

// The player's part of the save

/// A stored list of records, and the player's part of each.
struct ListForm {
    const char* key;
    const char* identity;
    std::vector<const char*> members;
};

const ListForm kLists[]{
    {"vosk_board_data", "ID", {"isBuy", "level", "levelCoinReward"}},
    {"vosk_character_data", "ID", {"isBuy", "level"}},
    {"vosk_chapter_level_data", "id", {"stars", "isPass"}},
    {"vosk_chapter_data", "chapterID", {"isPurchased", "chapterBestScore", "highDistance", "highScore"}},
};
constexpr const char* kPlayer = "vosk_player_data";
constexpr const char* kChapters = "vosk_chapter_data";
/// The scope of every level's mark of being unlocked.
constexpr const char* kUnlockMarks = "unlock marks";
constexpr const char* kUnlockPrefix = "Curr_Level_Is_Unlock_";
const std::string kClock[]{"Ru_LatestMoment", "Ru_FurthestMoment"};
const std::string kMoments[]{"Ru_TurntableRewardCountDown",
                             "Ru_TurntableCountDown",
                             "Ru_FreeCoinsLuckDraw",
                             "Ru_QuitGame",
                             "Ro_SkateboardDrawTime",
                             "vosk_adbox_data0",
                             "vosk_adbox_data1",
                             "vosk_adbox_data2",
                             "vosk_adbox_data3"};
constexpr const char* kDamageUntold = "SaveDamageUntold";
constexpr const char* kRetiredUntold = "SaveRetirementUntold";

const ListForm* FormOf(std::string_view key) {
    for (const ListForm& form : kLists) {
        if (form.key == key) return &form;
    }
    return nullptr;
}

bool IsRecord(std::string_view key) {
    return FormOf(key) || key == kPlayer;
}

std::string Number(double number) {
    const bool whole = std::trunc(number) == number && std::abs(number) < 9e18;
    return whole ? std::to_string(static_cast<int64_t>(number)) : json(number).dump();
}

/// What the game reads a stored value as, whatever type holds it: a number alike as an integer, a float or a text.
std::string Reading(const Prefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Number(*number);
    if (const float* number = std::get_if<float>(&value)) return Number(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) {
        double number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) return Number(number);
        return json(*text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return "nothing";
}

/// The value as JSON, a whole float written as an integer, since a text may hold either.
std::string Canonical(json value) {
    const std::function<void(json&)> wholes = [&](json& at) {
        if (at.is_number_float() && std::trunc(at.get<double>()) == at.get<double>() &&
            std::abs(at.get<double>()) < 9e18) {
            at = static_cast<int64_t>(at.get<double>());
        }
        if (at.is_structured()) {
            for (json& inner : at) wholes(inner);
        }
    };
    if (!value.is_primitive()) wholes(value);
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Each entry is named by its scope, which names the stored value or its record ("vosk_board_data#4"), and its path.
using Progress = std::map<std::string, std::string>;

std::string Scope(const ListForm& form, const json& record) {
    return Format("{0}#{1}", form.key, record.value(form.identity, json()).dump());
}

void AddRecord(const ListForm& form, const json& record, Progress& progress) {
    if (!record.is_object()) return;
    const std::string scope = Scope(form, record);
    for (const char* member : form.members) progress[scope + " " + member] = Canonical(record.value(member, json()));
    if (form.key != std::string_view(kChapters)) return;
    for (const json& painting : record.value("galleryImageList", json::array())) {
        const std::string image = Format("{0} painting {1}", scope, painting.value("ID", json()).dump());
        progress[image + " isRewardGot"] = Canonical(painting.value("isRewardGot", json()));
        for (const json& piece : painting.value("pieceList", json::array())) {
            progress[Format("{0} piece {1} isCollected", image, piece.value("pieceID", json()).dump())] =
                Canonical(piece.value("isCollected", json()));
        }
    }
}

Progress RecordProgress(const ListForm& form, const json& record) {
    Progress progress;
    AddRecord(form, record, progress);
    return progress;
}

/// What the game holds of the player's, and what it has stored of the rest.
Progress Held() {
    const GameDataManager& data = GameDataManager::Instance();
    const std::string lists[]{JsonHelper::Serialize(data.boardArray()), JsonHelper::Serialize(data.characterArray),
                              JsonHelper::Serialize(data.chapterLevels),
                              JsonHelper::Serialize(data.chapterData->chapterList)};
    Progress progress;
    for (size_t list = 0; list < std::size(kLists); ++list) {
        for (const json& record : json::parse(lists[list])) AddRecord(kLists[list], record, progress);
    }
    const json user = json::parse(JsonHelper::Serialize(*data.userData()));
    for (const auto& [name, value] : user.items()) {
        progress[Format("{0}#{1}", kPlayer, name)] = Canonical(value);
    }
    progress["vosk_coin"] = Format("{0}", data.totalCoin());
    progress["vosk_jewel"] = Format("{0}", data.totalJewel());
    for (const auto& [key, value] : Prefs::All()) {
        if (IsRecord(key) || progress.contains(key) || key.find("_unreadable") != std::string::npos ||
            key == kDamageUntold || key == kRetiredUntold) {
            continue;
        }
        progress[key] = Reading(value);
    }
    return progress;
}

// Mutations

/// One stored value changed, and what it may change of the player's part.
struct Mutation {
    std::string what;
    std::string key;
    std::optional<Cell> value;   // what the key holds after it; none where its row is removed
    std::optional<Cell> shadow;  // a second row of the key, keyed by a BLOB
    /// Scopes whose entries may read otherwise: a stored value, or a record of one.
    std::set<std::string> touched;
    /// Entries that must read as the join of two records or members of one identity; none where either may stand.
    std::map<std::string, std::optional<std::string>> joined;
    /// Nothing is lost, so nothing may be told.
    bool quiet = false;
};

/// Of two values of one member, the one that counts: taken or owned if either is, and the better number.
json Better(const json& one, const json& other) {
    if (one.is_boolean() && other.is_boolean()) return one.get<bool>() || other.get<bool>();
    if (one.is_number() && other.is_number()) return one.get<double>() >= other.get<double>() ? one : other;
    return one.is_null() ? other : one;
}

/// The entries of `record` as the join with `copy` must leave them. A level is progress only with its ownership, so
/// where neither is owned it may read either way; the coin reward follows the level.
std::map<std::string, std::optional<std::string>> Joined(const ListForm& form, const json& record, const json& copy) {
    const Progress mine = RecordProgress(form, record), other = RecordProgress(form, copy);
    const std::string scope = Scope(form, record);
    const auto owned = [&](const json& one) { return one.value("isBuy", false) == true; };
    std::map<std::string, std::optional<std::string>> joined;
    for (const auto& [name, value] : mine) {
        const auto theirs = other.find(name);
        const json a = json::parse(value), b = theirs == other.end() ? json() : json::parse(theirs->second);
        if (name == scope + " levelCoinReward") {
            joined[name] = std::nullopt;
        } else if (name == scope + " level" && form.members.size() <= 3 && record.contains("isBuy")) {
            if (!owned(record) && !owned(copy)) {
                joined[name] = std::nullopt;
            } else if (!owned(record) || !owned(copy)) {
                joined[name] = Canonical(owned(record) ? a : b);
            } else {
                joined[name] = Canonical(Better(a, b));
            }
        } else {
            joined[name] = Canonical(Better(a, b));
        }
    }
    return joined;
}

const std::vector<std::string> kNestings{"1", "8", "62", "63", "64", "65", "70", "1000", "100000"};
const char* const kOtherValues[]{R"("text")",   R"("7")", "7",   "0",          "-1",    "2147483648",
                                 "-2147483649", "1e300",  "0.5", "true",       "false", "null",
                                 "[]",          "{}",     "[7]", "{\"a\": 1}", "NaN",   "tru"};
const unsigned char kBadBytes[]{0xFF, 0xFE, 0xC3, 0x80, 0xC0, 0xED, 0x00, 0x01, 0x1F, '\n', '\t'};

std::string Hex(unsigned char byte) {
    constexpr const char* kDigits = "0123456789abcdef";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string Quoted(std::string_view text) {
    return json(text).dump(-1, ' ', true, json::error_handler_t::replace);
}

bool Structural(unsigned char byte) {
    return std::strchr("{}[]\"\\", byte) && byte != 0;
}

/// `inside` in `depth` lists, or lists and objects in turn, their quotes escaped for a text.
std::string Nested(int depth, std::string_view inside, bool objects) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += objects && level % 2 ? "{\\\"a\\\": " : "[";
    text += inside;
    for (int level = depth - 1; level >= 0; --level) text += objects && level % 2 ? "}" : "]";
    return text;
}

class Mutator {
public:
    Mutator(const Cells& cells, uint64_t seed) : cells(cells), random(seed), seed(seed) {
        for (const auto& [key, cell] : cells) {
            if (key.find("_unreadable") != std::string::npos || key == kDamageUntold || key == kRetiredUntold) {
                continue;
            }
            const bool text = cell.type == SQLITE_TEXT && !cell.bytes.empty() && std::strchr("[{", cell.bytes[0]);
            for (int weight = text ? 3 : 1; weight > 0; --weight) keys.push_back(key);
            if (text) jsonKeys.push_back(key);
        }
    }

    Mutation Make() {
        enum Kind {
            kBit,
            kByte,
            kNotUtf8,
            kNest,
            kNestText,
            kOtherValue,
            kSameNumber,
            kRecordTwice,
            kInnerTwice,
            kMemberTwice,
            kDrop,
            kRetype,
            kShadow,
            kRemove,
            kKinds
        };
        switch (Pick(kKinds)) {
            case kBit: return FlipByte(true);
            case kByte: return FlipByte(false);
            case kNotUtf8: return NotUtf8();
            case kNest: return Nest();
            case kNestText: return NestText();
            case kOtherValue: return OtherValue();
            case kSameNumber: return SameNumber();
            case kRecordTwice: return RecordTwice();
            case kInnerTwice: return InnerTwice();
            case kMemberTwice: return MemberTwice();
            case kDrop: return Drop();
            case kRetype: return Retype();
            case kShadow: return Shadow();
            default: return Remove();
        }
    }

private:
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }
    bool Coin() { return Pick(2) == 0; }
    template <class List>
    const auto& PickOf(const List& list) {
        return list[Pick(std::size(list))];
    }

    /// A stored JSON text, and one record of it: of a list, one of its records; else the whole.
    struct Target {
        std::string key;
        std::string text;
        Span root;
        const Span* record;
        const ListForm* form;
        json parsed;  // the record
        std::string scope;
    };

    /// Of the player record, a member: each is read on its own. Of another object, the whole.
    Target PickTarget(const std::vector<std::string>& from, std::string_view member = {}) {
        Target target;
        target.key = PickOf(from);
        target.text = cells.at(target.key).bytes;
        target.root = SpanReader(target.text).Read();
        target.form = FormOf(target.key);
        const auto& records = target.root.inner;
        const auto named = std::ranges::find(records, member, &Span::name);
        target.record = named != records.end()                 ? &*named
                        : target.form || target.key == kPlayer ? &PickOf(records)
                                                               : &target.root;
        target.parsed = json::parse(target.record->In(target.text));
        target.scope = RecordScope(target, *target.record);
        return target;
    }

    static std::string RecordScope(const Target& target, const Span& record) {
        if (target.form) return Scope(*target.form, json::parse(record.In(target.text)));
        return target.key == kPlayer ? Format("{0}#{1}", kPlayer, record.name) : target.key;
    }

    Target PickRecord() {
        std::vector<std::string> lists;
        for (const std::string& key : jsonKeys) {
            if (FormOf(key)) lists.push_back(key);
        }
        return PickTarget(lists);
    }

    /// A value inside the record, as a random walk down from it finds one: the record itself half the time.
    const Span& Walk(const Span& from, bool atLeastOnce) {
        const Span* at = &from;
        while (!at->inner.empty() && (atLeastOnce || Coin())) {
            at = &PickOf(at->inner);
            atLeastOnce = false;
        }
        return *at;
    }

    /// Whether the byte at `at` lies between the quotes of a text or a name.
    static bool InText(const Span& span, size_t at) {
        const bool name =
            span.nameBegin != span.begin && at > span.nameBegin && at <= span.nameBegin + span.name.size();
        if (name || (span.kind == '"' && at > span.begin && at + 1 < span.end)) return true;
        return std::ranges::any_of(span.inner, [at](const Span& inner) { return InText(inner, at); });
    }

    static bool IsIdentity(const Target& target, const Span& span) {
        return target.form && std::ranges::any_of(target.record->inner, [&](const Span& member) {
                   return &member == &span && member.name == target.form->identity;
               });
    }

    Mutation Replace(const Target& target, const Span& span, std::string_view with, std::string what) {
        std::string text = target.text;
        text.replace(span.begin, span.end - span.begin, with);
        return Changed(target, std::move(text), std::move(what), {target.scope});
    }

    Mutation Changed(const Target& target, std::string text, std::string what, std::set<std::string> touched) {
        Mutation mutation{.what = Format("seed {0}: {1}, {2}: {3}", seed, target.key, target.scope, what),
                          .key = target.key,
                          .value = Cell{SQLITE_TEXT, std::move(text)},
                          .touched = std::move(touched)};
        return mutation;
    }

    std::string Path(const Span& from, const Span& to) const {
        if (&from == &to) return "";
        for (const Span& inner : from.inner) {
            if (inner.begin <= to.begin && to.end <= inner.end) return "/" + inner.name + Path(inner, to);
        }
        return "";
    }

    /// A bit flipped, or a byte set, anywhere in a stored value.
    Mutation FlipByte(bool bit) {
        const std::string key = PickOf(keys);
        const Cell& cell = cells.at(key);
        if (cell.type != SQLITE_TEXT || cell.bytes.empty()) return FlipNumber(key, cell);
        Target target{.key = key, .text = cell.bytes, .form = FormOf(key)};
        const size_t at = Pick(cell.bytes.size());
        const auto old = static_cast<unsigned char>(cell.bytes[at]);
        const auto byte = static_cast<unsigned char>(bit      ? old ^ (1U << Pick(8))
                                                     : Coin() ? PickOf(kBadBytes)
                                                              : Pick(256));
        std::string text = cell.bytes;
        text[at] = static_cast<char>(byte);
        std::string scope = key;
        if ((target.form || key == kPlayer) && !Structural(old) && !Structural(byte)) {
            target.root = SpanReader(cell.bytes).Read();
            for (const Span& record : target.root.inner) {
                if (!record.Holds(at)) continue;
                // A changed identity may join the record to another.
                const bool identity =
                    target.form && std::ranges::any_of(record.inner, [&](const Span& member) {
                        return member.name == target.form->identity && member.begin <= at && at < member.end;
                    });
                // The player record is one record: a stray byte costs it whole, one inside a text only its member.
                if (!identity && (target.form || InText(record, at))) scope = RecordScope(target, record);
            }
        }
        target.scope = scope;
        return Changed(target, std::move(text),
                       Format("byte {0} (of {1}) from {2} to {3}", at,
                              Quoted(cell.bytes.substr(at >= 8 ? at - 8 : 0, 16)), Hex(old), Hex(byte)),
                       {scope});
    }

    Mutation FlipNumber(const std::string& key, const Cell& cell) {
        Mutation mutation{.what = Format("seed {0}: {1}: ", seed, key), .key = key, .touched = {key}};
        if (cell.type == SQLITE_INTEGER) {
            const int64_t number = std::stoll(cell.bytes) ^ (int64_t{1} << Pick(64));
            mutation.value = Cell{SQLITE_INTEGER, std::to_string(number)};
        } else if (cell.type == SQLITE_FLOAT) {
            double number = std::stod(cell.bytes);
            uint64_t bits = std::bit_cast<uint64_t>(number) ^ (uint64_t{1} << Pick(64));
            number = std::bit_cast<double>(bits);
            if (!std::isfinite(number)) number = 0;
            mutation.value = Cell{SQLITE_FLOAT, json(number).dump()};
        } else {
            mutation.value = Cell{SQLITE_TEXT, "\x01"};
        }
        mutation.what += Format("{0} with a bit flipped, {1}", cell.bytes, mutation.value->bytes);
        return mutation;
    }

    /// A byte that is no UTF-8, or a control character, in a text or a member's name.
    Mutation NotUtf8() {
        Target target = PickTarget(jsonKeys);
        std::vector<const Span*> texts;
        const std::function<void(const Span&)> gather = [&](const Span& span) {
            if (span.kind == '"') texts.push_back(&span);
            for (const Span& inner : span.inner) gather(inner);
        };
        gather(*target.record);
        if (texts.empty()) return OtherValue();
        const Span& text = *PickOf(texts);
        const bool name = text.nameBegin != text.begin && Coin();
        const size_t begin = (name ? text.nameBegin : text.begin) + 1;
        const size_t length = (name ? text.name.size() : text.end - text.begin - 2);
        const size_t at = begin + Pick(length + 1);
        const unsigned char byte = PickOf(kBadBytes);
        if (at > begin && target.text[at - 1] == '\\') return NotUtf8();
        std::string mutated = target.text;
        mutated.insert(at, 1, static_cast<char>(byte));
        return Changed(target, std::move(mutated),
                       Format("{0} into the {1} at {2}", Hex(byte), name ? "name" : "text", Path(*target.record, text)),
                       {target.scope});
    }

    /// A value, or the record, wrapped in lists.
    Mutation Nest() {
        Target target = PickTarget(jsonKeys);
        const Span& span = Walk(*target.record, target.record == &target.root);
        const int depth = std::stoi(PickOf(kNestings));
        Mutation mutation = Replace(target, span, Nested(depth, span.In(target.text), false),
                                    Format("{0} nested {1} deep", Path(*target.record, span), depth));
        // Nested deeper than the game writes, the player record cannot be read at all.
        if (target.key == kPlayer && depth > 60) mutation.touched = {kPlayer};
        return mutation;
    }

    /// A text that holds JSON nested deep: half the time a member of the missions, which the game keeps as texts and
    /// reads as JSON where they hold it; else a text of any record.
    Mutation NestText() {
        const bool missions = cells.contains(kPlayer) && Coin();
        Target target = missions ? PickTarget({kPlayer}, "achievements") : PickTarget(jsonKeys);
        std::vector<const Span*> texts;
        const std::function<void(const Span&)> gather = [&](const Span& span) {
            if (span.kind == '"') texts.push_back(&span);
            for (const Span& inner : span.inner) gather(inner);
        };
        if (missions) {
            for (const Span& member : target.record->inner) texts.push_back(&member);
        } else {
            gather(*target.record);
        }
        if (texts.empty()) return Nest();
        const Span& span = *PickOf(texts);
        const int depth = std::stoi(PickOf(kNestings));
        const bool objects = Coin();
        return Replace(target, span, "\"" + Nested(depth, "", objects) + "\"",
                       Format("{0} a text of {1} nested {2} deep", Path(*target.record, span),
                              objects ? "lists and objects" : "lists", depth));
    }

    /// A value of another JSON type, or out of range, or no JSON.
    Mutation OtherValue() {
        Target target = PickTarget(jsonKeys);
        const Span& span = Walk(*target.record, target.record == &target.root);
        const char* value = PickOf(kOtherValues);
        Mutation mutation = Replace(target, span, value, Format("{0} as {1}", Path(*target.record, span), value));
        if (IsIdentity(target, span)) mutation.touched = {target.key};
        return mutation;
    }

    /// A whole number written as a float, or a whole float as an integer: the same number.
    Mutation SameNumber() {
        Target target = PickTarget(jsonKeys);
        std::vector<const Span*> numbers;
        const std::function<void(const Span&)> gather = [&](const Span& span) {
            const std::string_view text = span.In(target.text);
            if (span.kind == '0' && text.find_first_not_of("-0123456789") == std::string::npos) {
                numbers.push_back(&span);
            } else if (span.kind == '0' && text.ends_with(".0")) {
                numbers.push_back(&span);
            }
            for (const Span& inner : span.inner) gather(inner);
        };
        gather(*target.record);
        if (numbers.empty()) return OtherValue();
        const Span& span = *PickOf(numbers);
        std::string_view number = span.In(target.text);
        const std::string with =
            number.ends_with(".0") ? std::string(number.substr(0, number.size() - 2)) : std::string(number) + ".0";
        Mutation mutation = Replace(target, span, with, Format("{0} written {1}", Path(*target.record, span), with));
        mutation.touched.clear();
        mutation.quiet = true;
        return mutation;
    }

    /// Another value of the member's type.
    json Other(const std::string& member, const json& value) {
        if (value.is_boolean()) return !value.get<bool>();
        if (member == "stars") return static_cast<int>(Pick(4));
        if (member == "level") return static_cast<int>(1 + Pick(30));
        if (value.is_number_integer()) return static_cast<int>(Pick(2000));
        if (value.is_number()) return static_cast<double>(Pick(2000));
        return value;
    }

    /// The record with other progress: each value of the player's part kept or changed.
    json OtherProgress(const ListForm& form, json record) {
        for (const char* member : form.members) {
            if (record.contains(member) && Coin() && member != std::string_view("levelCoinReward")) {
                record[member] = Other(member, record[member]);
            }
        }
        if (!record.contains("galleryImageList")) return record;
        for (json& painting : record["galleryImageList"]) {
            painting["isRewardGot"] = Coin();
            for (json& piece : painting["pieceList"]) piece["isCollected"] = Coin();
        }
        return record;
    }

    /// A second record of one identity, with other progress, anywhere in the list.
    Mutation RecordTwice() {
        Target target = PickRecord();
        const json copy = OtherProgress(*target.form, target.parsed);
        const size_t place = Pick(target.root.inner.size() + 1);
        std::string text = target.text;
        if (place < target.root.inner.size()) {
            text.insert(target.root.inner[place].begin, copy.dump() + ", ");
        } else {
            text.insert(target.root.inner.back().end, ", " + copy.dump());
        }
        Mutation mutation = Changed(target, std::move(text), Format("again at place {0} as {1}", place, copy.dump()),
                                    {target.key + "@places"});
        mutation.joined = Joined(*target.form, target.parsed, copy);
        mutation.quiet = true;
        return mutation;
    }

    /// A second painting of one identity in a chapter, or a second piece in a painting, with other progress.
    Mutation InnerTwice() {
        const std::vector<std::string> chapters{kChapters};
        Target target = PickTarget(chapters);
        const Span& paintings = *std::ranges::find(target.record->inner, "galleryImageList", &Span::name);
        const size_t painting = Pick(paintings.inner.size());
        json record = target.parsed;
        json& list = record["galleryImageList"];
        std::string what;
        if (Coin()) {
            json copy = list[painting];
            copy["isRewardGot"] = Coin();
            for (json& piece : copy["pieceList"]) piece["isCollected"] = Coin();
            const size_t place = Pick(list.size() + 1);
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), copy);
            what = Format("painting {0} again at place {1}, as {2}", painting, place, copy.dump());
        } else {
            json& pieces = list[painting]["pieceList"];
            const size_t piece = Pick(pieces.size());
            json copy = pieces[piece];
            copy["isCollected"] = !copy.value("isCollected", false);
            const size_t place = Pick(pieces.size() + 1);
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(place), copy);
            what = Format("piece {0} of painting {1} again at place {2}, as {3}", piece, painting, place, copy.dump());
        }
        Mutation mutation = Replace(target, *target.record, record.dump(), what);
        mutation.touched.clear();
        // Taken or collected where either copy is.
        json joined = target.parsed;
        for (json& image : joined["galleryImageList"]) {
            for (const json& other : record["galleryImageList"]) {
                if (other["ID"] != image["ID"]) continue;
                image["isRewardGot"] = Better(image.value("isRewardGot", false), other.value("isRewardGot", false));
                for (json& piece : image["pieceList"]) {
                    for (const json& otherPiece : other["pieceList"]) {
                        if (otherPiece["pieceID"] == piece["pieceID"]) {
                            piece["isCollected"] =
                                Better(piece.value("isCollected", false), otherPiece.value("isCollected", false));
                        }
                    }
                }
            }
        }
        for (const auto& [name, value] : RecordProgress(*FormOf(kChapters), joined)) mutation.joined[name] = value;
        return mutation;
    }

    /// A member of the player's part given twice in one object, with another value.
    Mutation MemberTwice() {
        Target target = PickRecord();
        const ListForm& form = *target.form;
        json copy = target.parsed;
        const Span* object = target.record;
        std::vector<std::string> members(form.members.begin(), form.members.end());
        json* value = &copy;
        std::string where;
        if (form.key == std::string_view(kChapters) && Coin()) {
            const Span& paintings = *std::ranges::find(object->inner, "galleryImageList", &Span::name);
            const size_t painting = Pick(paintings.inner.size());
            object = &paintings.inner[painting];
            value = &copy["galleryImageList"][painting];
            members = {"isRewardGot"};
            where = Format("painting {0}, ", painting);
            if (Coin()) {
                const Span& pieces = *std::ranges::find(object->inner, "pieceList", &Span::name);
                const size_t piece = Pick(pieces.inner.size());
                object = &pieces.inner[piece];
                value = &(*value)["pieceList"][piece];
                members = {"isCollected"};
                where += Format("piece {0}, ", piece);
            }
        }
        std::erase_if(members, [&](const std::string& member) { return !value->contains(member); });
        if (members.empty()) return RecordTwice();
        const std::string member = PickOf(members);
        const json other = Other(member, (*value)[member]);
        (*value)[member] = other;
        const Span& span = *std::ranges::find(object->inner, member, &Span::name);
        const std::string given = Format("\"{0}\": {1}", member, other.dump());
        std::string text = target.text;
        const bool after = Coin();
        if (after) {
            text.insert(span.end, ", " + given);
        } else {
            text.insert(span.nameBegin, given + ", ");
        }
        Mutation mutation = Changed(target, std::move(text),
                                    Format("{0}{1} given again {2} it", where, given, after ? "after" : "before"), {});
        mutation.joined = Joined(form, target.parsed, copy);
        return mutation;
    }

    Mutation Drop() {
        Target target = PickRecord();
        const auto& records = target.root.inner;
        const size_t place = static_cast<size_t>(target.record - records.data());
        const size_t begin = place == 0 ? target.record->begin : records[place - 1].end;
        const size_t end = place == 0 && records.size() > 1 ? records[1].begin : target.record->end;
        std::string text = target.text;
        text.erase(begin, end - begin);
        return Changed(target, std::move(text), Format("dropped from place {0}", place),
                       {target.scope, target.key + "@places"});
    }

    /// The value under another SQLite type: where it holds the same number or bytes, it reads the same.
    Mutation Retype() {
        const std::string key = PickOf(keys);
        const Cell& cell = cells.at(key);
        const int type = PickOf(std::array{SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL});
        if (type == cell.type) return Retype();
        Mutation mutation{.key = key, .touched = {key}};
        const bool number = cell.type == SQLITE_INTEGER || cell.type == SQLITE_FLOAT;
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            mutation.value = Cell{type, cell.bytes};
            if (number || cell.type == SQLITE_TEXT) mutation.touched.clear();
        } else if (type == SQLITE_NULL) {
            mutation.value = Cell{};
        } else if (number) {
            const double value = std::stod(cell.bytes);
            const bool whole = std::trunc(value) == value && std::abs(value) < 9e18;
            if (type == SQLITE_INTEGER && !whole) return Retype();
            mutation.value =
                Cell{type, type == SQLITE_INTEGER ? std::to_string(static_cast<int64_t>(value)) : json(value).dump()};
            mutation.touched.clear();
        } else {
            mutation.value = Cell{type, std::to_string(Pick(100'000))};
        }
        mutation.quiet = mutation.touched.empty();
        static const char* const kTypes[]{"", "INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
        mutation.what = Format("seed {0}: {1}: {2} {3} stored as {4} {5}", seed, key, kTypes[cell.type],
                               cell.bytes.substr(0, 40), kTypes[type], mutation.value->bytes.substr(0, 40));
        return mutation;
    }

    /// A second row of the key, keyed by a BLOB, which must shadow nothing.
    Mutation Shadow() {
        const std::string key = PickOf(keys);
        const Cell& cell = cells.at(key);
        Mutation mutation{.key = key, .value = cell};
        if (cell.type == SQLITE_TEXT && !cell.bytes.empty() && std::strchr("[{", cell.bytes[0])) {
            mutation.shadow = Cell{SQLITE_TEXT, cell.bytes[0] == '[' ? "[]" : "{}"};
        } else {
            mutation.shadow = Cell{SQLITE_INTEGER, "50000"};
        }
        mutation.what =
            Format("seed {0}: {1}: a second row keyed by a BLOB, of {2}", seed, key, mutation.shadow->bytes);
        return mutation;
    }

    Mutation Remove() {
        const std::string key = PickOf(keys);
        return {.what = Format("seed {0}: {1}: removed", seed, key), .key = key, .touched = {key}};
    }

    const Cells& cells;
    std::vector<std::string> keys, jsonKeys;
    std::mt19937_64 random;
    uint64_t seed;
};

// The fixture

class SaveAbuseTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        PlayARichSave();
        Quit();
        Relaunch();  // so that the base is what a launch stores of it
        ASSERT_FALSE(Told());
        Quit();
        fs::copy_file(SaveFile(), BaseFile(), fs::copy_options::overwrite_existing);
        cells = Database(BaseFile()).Read();
        Relaunch();
        base = Held();
        ASSERT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    /// Boards and riders owned and levelled, levels passed, chapters bought and ridden, paintings part collected and
    /// rewards taken, a box under way and missions in their slots.
    void PlayARichSave() {
        SetCoins(123'456'789);
        data->AddJewel(4321);
        const auto& boards = data->boardArray();
        for (int place : {3, 5, 8, 12}) DataManager::BuyBoard(*boards.at(place), place, {}, {});
        for (int times = 0; times < 6; ++times) DataManager::BoardLevelUp(*boards.at(0), {});
        for (int times = 0; times < 3; ++times) DataManager::BoardLevelUp(*boards.at(5), {});
        data->EquipBoard(5);
        for (int place : {1, 3}) DataManager::BuyCharacter(*data->characterArray.at(place), place, {}, {});
        for (int times = 0; times < 2; ++times) DataManager::CharacterLevelUp(*data->characterArray.at(3), {}, {});
        data->EquipCharacter(3);
        for (int place = 0; place < 5; ++place) {
            ChapterLevel& level = *data->chapterLevels.at(place);
            level.isPass = true;
            level.stars = 1 + place % 3;
            data->SetCurrLevelVUnlock(data->NextLevelID(level.LevleID));
        }
        DataManager::SaveChapterLevel();
        data->SetCurrChapterLevel(3);
        ChapterData& chapters = *data->chapterData;
        for (int id : {1, 6}) DataManager::BuyChapter(*chapters.GetChapterByID(id), {}, {});
        data->SetHighDistance(0, 900, 12'345);
        data->SetHighDistance(6, 450, 2'345);
        for (int id : {0, 6}) {
            Chapter& chapter = *chapters.GetChapterByID(id);
            for (const auto& piece : chapter.galleryImageList.at(0)->pieceList) piece->isCollected = true;
            data->AddImageCollectReward(id, *chapter.galleryImageList.at(0));
            chapter.galleryImageList.at(1)->pieceList.at(2)->isCollected = true;
        }
        DataManager::SaveChapterData();
        data->ObtainAdBox(AdBox::AdBoxType::Min30);
        const json missions = json::parse(*Resources::Text("Achievements/TolvaneAchievementList1"))["achievements"];
        for (int slot = 0; slot < 3; ++slot) data->PutAchievementsEntry(slot, missions.at(slot * 3).dump());
        data->userData()->userName = "Mira";
        data->SaveUserData();
        Step();
    }

    /// Launches on the base save with the mutation, and checks each launch after it.
    void Run(const Mutation& mutation) {
        SCOPED_TRACE(mutation.what);
        // Before the launch, so that a crash names its case.
        std::cout << mutation.what.substr(0, 400) << std::endl;
        Quit();
        fs::copy_file(BaseFile(), SaveFile(), fs::copy_options::overwrite_existing);
        {
            Database database(SaveFile());
            database.Put(mutation.key, mutation.value);
            if (mutation.shadow) database.PutShadow(mutation.key, *mutation.shadow);
        }
        if (!Launch()) return;
        EXPECT_THAT(Differences(Held(), mutation), testing::IsEmpty()) << "the player's part after the launch";
        if (mutation.quiet) {
            EXPECT_FALSE(Told()) << "nothing was lost";
        }
        // As the alert's OK does.
        Prefs::Remove(kDamageUntold);
        Prefs::Remove(kRetiredUntold);
        if (!ReadsTheSameAfterARestart("the launch after it")) return;
        BuyABoard();
        ReadsTheSameAfterARestart("the launch after a purchase");
    }

    bool Launch() {
        try {
            Relaunch();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the launch threw " << error.what();
            return false;
        }
        const std::vector<std::string> faults = Log::TakeFaults();
        EXPECT_THAT(faults, testing::IsEmpty());
        return faults.empty();
    }

    bool ReadsTheSameAfterARestart(const char* what) {
        SCOPED_TRACE(what);
        Step();
        const Progress held = Held();
        const Prefs::Values stored = Prefs::All();
        Quit();
        if (!Launch()) return false;
        const bool told = Told();
        EXPECT_FALSE(told);
        const std::vector<std::string> differences = Differences(Held(), held);
        EXPECT_THAT(differences, testing::IsEmpty());
        std::vector<std::string> restored;
        for (const auto& [key, value] : Prefs::All()) {
            const auto before = stored.find(key);
            if (before == stored.end() || before->second != value) restored.push_back(key);
        }
        for (const auto& [key, value] : stored) {
            if (!Prefs::Has(key)) restored.push_back(key);
        }
        EXPECT_THAT(restored, testing::IsEmpty()) << "stored otherwise by the launch";
        return !told && differences.empty() && restored.empty();
    }

    void BuyABoard() {
        SetCoins(100'000'000);
        const auto& boards = data->boardArray();
        for (int place = 0; place < std::ssize(boards); ++place) {
            BoardData& board = *boards[place];
            if (board.isBuy || board.buyType != BoardData::BuyType::COIN) continue;
            DataManager::BuyBoard(board, place, {}, {});
            ASSERT_TRUE(board.isBuy);
            data->EquipBoard(place);
            return;
        }
    }

    /// The entries that read otherwise than in the base save, of those that the mutation did not touch.
    std::vector<std::string> Differences(const Progress& held, Mutation mutation) const {
        if (mutation.key.starts_with(kUnlockPrefix) && !mutation.touched.empty()) {
            mutation.touched.insert(kUnlockMarks);
        }
        // The latest moment that the clock showed: one later than now is a clock set back, which moves every stored
        // moment back with it.
        if (std::ranges::find(kClock, mutation.key) != std::end(kClock) && !mutation.touched.empty()) {
            mutation.touched.insert(std::begin(kMoments), std::end(kMoments));
            mutation.touched.insert(std::begin(kClock), std::end(kClock));
        }
        Progress expected = base;
        for (auto entry = expected.begin(); entry != expected.end();) {
            entry = Touched(entry->first, mutation.touched) ? expected.erase(entry) : std::next(entry);
        }
        for (const auto& [name, value] : mutation.joined) {
            if (value) {
                expected[name] = *value;
            } else {
                expected.erase(name);
            }
        }
        Progress compared;
        for (const auto& [name, value] : held) {
            if (expected.contains(name) || !Touched(name, mutation.touched)) compared[name] = value;
        }
        for (const auto& [name, value] : mutation.joined) {
            if (!value) compared.erase(name);
        }
        return Differences(compared, expected);
    }

    static std::vector<std::string> Differences(const Progress& held, const Progress& expected) {
        std::vector<std::string> differences;
        for (const auto& [name, value] : expected) {
            const auto found = held.find(name);
            if (found == held.end()) {
                differences.push_back(name + " is gone");
            } else if (found->second != value) {
                differences.push_back(Format("{0} is {1}, not {2}", name, found->second.substr(0, 200), value));
            }
        }
        for (const auto& [name, value] : held) {
            if (!expected.contains(name)) differences.push_back(Format("{0} is new: {1}", name, value.substr(0, 200)));
        }
        if (differences.size() > 12) differences.resize(12);
        return differences;
    }

    /// Whether an entry depends on what the mutation touched: its own scope, or, for a selection, its record's. A
    /// selection is a place in its stored list, so a record dropped or added before it selects another; a level
    /// selection whose record is gone reads as the furthest level unlocked, and the chapter follows the level.
    bool Touched(const std::string& entry, const std::set<std::string>& touched) const {
        std::vector<std::string> scopes{entry.substr(0, entry.find(' '))};
        if (entry.starts_with(kUnlockPrefix)) scopes.emplace_back(kUnlockMarks);
        const GameDataManager& data = GameDataManager::Instance();
        const auto selects = [&](const char* selection, const char* list, const auto& records, auto identity) {
            scopes.push_back(Format("{0}@places", list));
            const auto selected = base.find(Format("{0}#{1}", kPlayer, selection));
            const int place = selected == base.end() ? -1 : std::stoi(selected->second);
            if (place >= 0 && place < std::ssize(records)) {
                scopes.push_back(Format("{0}#{1}", list, (*records[place]).*identity));
            }
        };
        const auto selection = [&](const char* name) { return entry == Format("{0}#{1}", kPlayer, name); };
        if (selection("selectedBoardIndex")) {
            selects("selectedBoardIndex", "vosk_board_data", data.boardArray(), &BoardData::ID);
        }
        if (selection("selectedCharacterIndex")) {
            selects("selectedCharacterIndex", "vosk_character_data", data.characterArray, &CharacterData::ID);
        }
        if (selection("selectedLevelIndex") || selection("optionalMaxLevel") || selection("selectChapterID")) {
            for (const char* level : {"selectedLevelIndex", "optionalMaxLevel"}) {
                selects(level, "vosk_chapter_level_data", data.chapterLevels, &ChapterLevel::id);
            }
            scopes.insert(scopes.end(), {Format("{0}#selectedLevelIndex", kPlayer), kChapters, kUnlockMarks});
        }
        return std::ranges::any_of(scopes, [&](const std::string& one) {
            return touched.contains(one) || touched.contains(one.substr(0, one.find_first_of("#@")));
        });
    }

    static bool Told() { return Prefs::GetInt(kDamageUntold) == 1 || Prefs::GetInt(kRetiredUntold) == 1; }
    static fs::path SaveFile() { return Application::Current().saveFolder / "save.db"; }
    static fs::path BaseFile() { return Application::Current().saveFolder / "base.db"; }

    Cells cells;
    Progress base;
};

/// Seeds 1 to `count` of this shard's, of `shards`; TOLVANE_SOAK gives many more.
class SeededMutations : public SaveAbuseTest, public testing::WithParamInterface<int> {};

constexpr int kShards = 8;

TEST_P(SeededMutations, CostOnlyWhatTheyTouch) {
    // TOLVANE_SEED runs the mutation of that seed alone, as a failure names it.
    if (const char* seed = std::getenv("TOLVANE_SEED")) {
        if (GetParam() == 0) Run(Mutator(cells, std::stoull(seed)).Make());
        return;
    }
    const int count = std::getenv("TOLVANE_SOAK") ? 1000 : 40;
    for (int run = 0; run < count; ++run) {
        const uint64_t seed = static_cast<uint64_t>(run) * kShards + GetParam() + 1;
        Run(Mutator(cells, seed).Make());
    }
}

INSTANTIATE_TEST_SUITE_P(SaveAbuseTest, SeededMutations, testing::Range(0, kShards));

/// A mutation that a seed once found: the base save's text of `key`, with the value at `path` changed. A path goes
/// by member names, and into a list by the identity of a record ("#27").
Mutation Found(const Cells& cells, std::string what, const std::string& key,
               std::initializer_list<std::string_view> path,
               const std::function<void(std::string& text, const Span& value)>& change,
               std::set<std::string> touched = {}) {
    std::string text = cells.at(key).bytes;
    const Span root = SpanReader(text).Read();
    const Span* at = &root;
    for (std::string_view step : path) {
        const auto found = std::ranges::find_if(at->inner, [&](const Span& inner) {
            if (!step.starts_with('#')) return inner.name == step;
            return std::ranges::any_of(inner.inner, [&](const Span& member) {
                return std::set<std::string>{"ID", "id", "chapterID", "pieceID"}.contains(member.name) &&
                       member.In(text) == step.substr(1);
            });
        });
        if (found == at->inner.end()) throw std::runtime_error(Format("no {0} in the stored {1}", step, key));
        at = &*found;
    }
    change(text, *at);
    return {.what = std::move(what),
            .key = key,
            .value = Cell{SQLITE_TEXT, std::move(text)},
            .touched = std::move(touched)};
}

auto ReplacedBy(std::string with) {
    return [with](std::string& text, const Span& value) { text.replace(value.begin, value.end - value.begin, with); };
}
auto InsertedAt(size_t offset, std::string bytes) {
    return [=](std::string& text, const Span& value) { text.insert(value.begin + offset, bytes); };
}
/// A second copy of the value after it, changed.
auto Again(const std::function<void(json&)>& change) {
    return [change](std::string& text, const Span& value) {
        json copy = json::parse(value.In(text));
        change(copy);
        text.insert(value.end, ", " + copy.dump());
    };
}

/// A mutation that a seed found, as a case of its own.
struct FoundCase {
    const char* name;
    std::function<Mutation(const Cells&)> make;
};

void PrintTo(const FoundCase& found, std::ostream* out) {
    *out << found.name;
}

constexpr const char* kBoards = "vosk_board_data";
constexpr const char* kAchievements = "vosk_player_data#achievements";

std::string NestedText(int depth) {
    return '"' + std::string(depth, '[') + std::string(depth, ']') + '"';
}

void Uncollected(json& painting) {
    painting["isRewardGot"] = false;
    for (json& piece : painting["pieceList"]) piece["isCollected"] = false;
}

Mutation Quiet(Mutation mutation) {
    mutation.quiet = true;
    return mutation;
}

const FoundCase kFound[]{
    // The writer turned a text of the missions back into the JSON that it holds: 100,000 deep, that stopped the launch;
    // 70 deep, the next launch could not read what it stored.
    {"AMission100000Deep",
     [](const Cells& cells) {
         return Found(cells, "a mission 100,000 deep", kPlayer, {"achievements", "selectedMission1_0"},
                      ReplacedBy(NestedText(100'000)), {kAchievements});
     }},
    {"AMission70Deep",
     [](const Cells& cells) {
         return Found(cells, "a mission 70 deep", kPlayer, {"achievements", "selectedMission2_0"},
                      ReplacedBy(NestedText(70)), {kAchievements});
     }},
    // One byte that is no UTF-8, a control character or a stray token cost the whole list or record.
    {"NoUtf8InABoardsName",
     [](const Cells& cells) {
         return Found(cells, "0xc3 in a board's name", kBoards, {"#27", "name"}, ReplacedBy("\"\xC3olorful\""),
                      {"vosk_board_data#27"});
     }},
    {"NoUtf8InThePlayersName",
     [](const Cells& cells) {
         return Found(cells, "0xff in the player's name", kPlayer, {"userName"}, InsertedAt(3, "\xFF"),
                      {"vosk_player_data#userName"});
     }},
    {"ARawNewlineInAnArtist",
     [](const Cells& cells) {
         return Found(cells, "a raw newline in a painting's artist", kChapters,
                      {"#6", "galleryImageList", "#1", "artist"}, InsertedAt(2, "\n"), {"vosk_chapter_data#6"});
     }},
    {"AControlCharacterInAMembersName",
     [](const Cells& cells) {
         return Found(cells, "0x01 in a rider's member name", "vosk_character_data", {"#1", "uiPrefabPath"},
                      [](std::string& text, const Span& value) { text.insert(value.nameBegin + 2, "\x01"); },
                      {"vosk_character_data#1"});
     }},
    {"AStrayTokenInABoard",
     [](const Cells& cells) {
         return Found(cells, "a stray token in a board", kBoards, {"#13", "d"}, ReplacedBy("tru"),
                      {"vosk_board_data#13"});
     }},
    // Of two entries of one painting or piece, or a member given twice, the last won.
    {"APaintingAgainUntaken",
     [](const Cells& cells) {
         return Found(cells, "the Arctic's first painting again, untaken", kChapters, {"#0", "galleryImageList", "#0"},
                      Again(Uncollected));
     }},
    {"APieceAgainNotCollected",
     [](const Cells& cells) {
         return Found(cells, "a piece again, not collected", kChapters,
                      {"#0", "galleryImageList", "#0", "pieceList", "#0"},
                      Again([](json& piece) { piece["isCollected"] = false; }));
     }},
    {"ARewardTakenAndThenNot",
     [](const Cells& cells) {
         return Found(cells, "a reward taken and then not", kChapters, {"#0", "galleryImageList", "#0", "isRewardGot"},
                      [](std::string& text, const Span& value) { text.insert(value.end, ", \"isRewardGot\": false"); });
     }},
    // The level of a record that does not own its board counted in the join.
    {"ABoardAgainNotOwnedAtAHigherLevel",
     [](const Cells& cells) {
         return Quiet(Found(cells, "an owned board again, not owned at a higher level", kBoards, {"#1"},
                            Again([](json& board) {
                                board.update({{"isBuy", false}, {"level", 20}});
                            }),
                            {"vosk_board_data@places"}));
     }},
    // A whole number written as a float was no integer.
    {"ALevelOf7Point0",
     [](const Cells& cells) {
         return Quiet(Found(cells, "a level of 7.0", kBoards, {"#1", "level"}, ReplacedBy("7.0")));
     }},
    {"APieceOfIdentity0Point0",
     [](const Cells& cells) {
         return Quiet(Found(cells, "a piece of identity 0.0", kChapters,
                            {"#0", "galleryImageList", "#1", "pieceList", "#0", "pieceID"}, ReplacedBy("0.0")));
     }},
    // A second row keyed by a BLOB shadowed the game's own, and a REAL balance was read through a float.
    {"ABalanceShadowedByABlobKey",
     [](const Cells& cells) {
         return Mutation{.what = "the balance shadowed",
                         .key = "vosk_coin",
                         .value = cells.at("vosk_coin"),
                         .shadow = Cell{SQLITE_INTEGER, "50000"}};
     }},
    {"TheLevelsShadowedByABlobKey",
     [](const Cells& cells) {
         const char* key = "vosk_chapter_level_data";
         return Mutation{
             .what = "the levels shadowed", .key = key, .value = cells.at(key), .shadow = Cell{SQLITE_TEXT, "[]"}};
     }},
    {"TheBalanceAsAReal",
     [](const Cells& cells) {
         return Mutation{.what = "the balance as a REAL",
                         .key = "vosk_coin",
                         .value = Cell{SQLITE_FLOAT, cells.at("vosk_coin").bytes},
                         .quiet = true};
     }},
};

class FoundMutations : public SaveAbuseTest, public testing::WithParamInterface<FoundCase> {};

TEST_P(FoundMutations, CostOnlyWhatTheyTouch) {
    Run(GetParam().make(cells));
}

INSTANTIATE_TEST_SUITE_P(SaveAbuseTest, FoundMutations, testing::ValuesIn(kFound),
                         [](const testing::TestParamInfo<FoundCase>& info) { return info.param.name; });

}  // namespace
}  // namespace SaveAbuse
