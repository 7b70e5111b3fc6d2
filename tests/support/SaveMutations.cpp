/*
 * Turns a stored save into one that is damaged or rewritten in a single way, chosen by a seed, and
 * tells which progress may differ afterwards. Database reads the prefs table into cells and writes
 * a changed cell back. Mutate picks a cell and mostly edits its raw text, by the byte ranges that
 * ReadSpans finds in it. Held lists the progress of the running game under the same scope names
 * that a mutation carries, so that the two can be matched. A mutation that repeats a record or a
 * member also carries the joined values to expect.
 */
#include "support/SaveMutations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/UserData.h"

namespace SaveMutations {
namespace {

// Reads JSON into byte ranges instead of values, since a parsed json would lose the offsets,
// spacing and member order that a text edit needs. It expects valid JSON: at() throws
// std::out_of_range where a text ends too early, and beyond that hardly any syntax is checked.
class SpanReader {
public:
    explicit SpanReader(std::string_view text) : text(text) {}

    Span Read() {
        Skip();
        return Value();
    }

private:
    // Reads one value, from the first byte, which gives its kind, to the byte after its last. In
    // {"a": 7} the member has nameBegin 1, at its quote, begin 6 and end 7, and the root ends at
    // 8. The root and the elements of a list have no name in the text, so their nameBegin equals
    // begin, which InText and NotUtf8 rely on.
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
            // Numbers, true, false and null share this kind. Such a value may be the last thing in
            // the text, so the loop below checks the size instead of letting at() throw.
            span.kind = '0';
            while (at < text.size() && !std::strchr(",]} \n\r\t", text[at])) ++at;
        }
        span.end = at;
        return span;
    }

    /// Returns its content, escapes as they stand.
    std::string String() {
        // Steps over the opening quote. A backslash takes the next byte along, so an escaped quote
        // does not end the text, and the postfix step at the end leaves the reader behind the
        // closing quote.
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

using Kestrow::GameDataManager;
using nlohmann::json;

const ListForm* FormOf(std::string_view key) {
    for (const ListForm& form : kLists) {
        if (form.key == key) return &form;
    }
    return nullptr;
}

bool IsRecord(std::string_view key) {
    return FormOf(key) || key == kPlayer;
}

// Writes 7.0 as 7, while 0.5 goes through json. The bound of 9e18 lies below the largest int64_t,
// about 9.22e18, so the cast is defined.
std::string Number(double number) {
    const bool whole = std::trunc(number) == number && std::abs(number) < 9e18;
    return whole ? std::to_string(static_cast<int64_t>(number)) : json(number).dump();
}

/// The value as JSON, a whole float written as an integer, since a text may hold either.
std::string Canonical(json value) {
    // Rewrites 2.0 as 2 at every depth. As json keeps an object's names sorted, two records that
    // differ in the order of their members come out alike as well.
    const std::function<void(json&)> wholes = [&](json& at) {
        if (at.is_number_float() && std::trunc(at.get<double>()) == at.get<double>() &&
            std::abs(at.get<double>()) < 9e18) {
            at = static_cast<int64_t>(at.get<double>());
        }
        if (at.is_structured()) {
            for (json& inner : at) wholes(inner);
        }
    };
    wholes(value);
    // Bytes that are no UTF-8 become the replacement character; with the default handler dump
    // would throw on them.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Whether the text nests no deeper than the game writes, as far as its brackets outside of quotes tell.
bool Shallow(std::string_view text) {
    // Depth 64 passes and 65 fails. The scan does not recurse, so a text nested 100,000 deep is
    // turned away before json::parse or the recursion in Canonical meets it.
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '\\') ++at;
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            if (++depth > 64) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

/// What the game reads a stored value as, whatever type holds it: a number alike as an integer, a float or a text, and
/// a record alike however its numbers are written.
std::string Reading(const Prefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Number(*number);
    if (const double* number = std::get_if<double>(&value)) return Number(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) {
        double number = 0;
        // The number must use up the whole text: "7" reads as 7, but "7 coins" stays a text.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) return Number(number);
        // Without exceptions, broken JSON parses to a discarded value, and a text that is too deep
        // gives null. Neither is structured, so both end as the quoted text below.
        if (const json record = Shallow(*text) ? json::parse(*text, nullptr, false) : json(); record.is_structured()) {
            return Canonical(record);
        }
        return json(*text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return "nothing";
}

// Names a record by its identity and not by its place, so the name survives a reordered list. The
// identity is dumped as JSON: 3 and "3" make different scopes, and a record without one ends in
// #null.
std::string Scope(const ListForm& form, const json& record) {
    return Format("{0}#{1}", form.key, record.value(form.identity, json()).dump());
}

void AddRecord(const ListForm& form, const json& record, Progress& progress) {
    // A value that is no object adds nothing. A missing member is entered as null, so there is
    // still an entry to compare. In a chapter of identity 1, piece 5 of painting 2 gets a name
    // that ends in "#1 painting 2 piece 5 isCollected". Of two records with the same scope, the
    // later overwrites the earlier.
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

}  // namespace

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &handle) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(handle));
}
Database::~Database() {
    sqlite3_close(handle);
}

// A number arrives as its decimal text, which SQLite makes when its bytes are asked for and which
// Run turns back with stoll or stod. A NULL or an empty BLOB has a null pointer for its bytes,
// hence the empty string.
Cells Database::Read() {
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

// Without a cell the DELETE runs, whose one parameter is the key, and Run binds no second.
// Deleting an absent key is no error.
void Database::Put(const std::string& key, const std::optional<Cell>& cell) {
    Run(cell ? "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?", key, cell,
        false);
}

// SQLite holds a BLOB unequal to a TEXT of the same bytes, so this row can stand beside the real
// one without a clash of keys. The rowid is the largest that SQLite allows, which puts the row
// last in rowid order; a second shadow would clash on it and throw.
void Database::PutShadow(const std::string& key, const Cell& cell) {
    Run("INSERT INTO prefs (rowid, key, value) VALUES (9223372036854775807, ?, ?)", key, cell, true);
}

// The caller owns the statement and has to finalize it.
sqlite3_stmt* Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(handle));
    }
    return statement;
}

// Serves statements that give no rows, so one step must end in SQLITE_DONE. keyAsBlob changes the
// type under which the key is stored, not its bytes.
void Database::Run(const char* sql, const std::string& key, const std::optional<Cell>& cell, bool keyAsBlob) {
    sqlite3_stmt* statement = Prepare(sql);
    const int size = static_cast<int>(key.size());
    if (keyAsBlob) {
        sqlite3_bind_blob(statement, 1, key.data(), size, SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_text(statement, 1, key.data(), size, SQLITE_TRANSIENT);
    }
    if (cell) {
        const std::string& bytes = cell->bytes;
        // The bytes of a number are its text, as Read gives it. A type without a case, SQLITE_NULL
        // among them, binds NULL and ignores the bytes.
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

Span ReadSpans(std::string_view text) {
    return SpanReader(text).Read();
}

// Serializes the live objects instead of reading the stored texts, so it shows what the game made
// of a save after loading it. The other preferences are added in the form that Reading gives them.
Progress Held() {
    const GameDataManager& data = GameDataManager::Instance();
    // Must keep the order of kLists, since the loop below pairs the two by index.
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
    // Set before the loop over the preferences, which skips names already present: for these two
    // keys the totals in the game win over the stored values.
    progress["vosk_coin"] = Format("{0}", data.totalCoin());
    progress["vosk_jewel"] = Format("{0}", data.totalJewel());
    for (const auto& [key, value] : Prefs::All()) {
        // The texts of records are skipped because their objects were read above. Mutator's
        // constructor leaves out the _unreadable and untold keys as well, so no mutation aims at
        // one of them.
        if (IsRecord(key) || progress.contains(key) || key.find("_unreadable") != std::string::npos ||
            key == kDamageUntold || key == kRetiredUntold) {
            continue;
        }
        progress[key] = Reading(value);
    }
    return progress;
}

namespace {

/// Of two values of one member, the one that counts: taken or owned if either is, and the better number.
json Better(const json& one, const json& other) {
    // False and true give true, 3 and 5 give 5, null and 2 give 2. Where the types differ and the
    // first is not null, the first stands, so there the order of the arguments matters.
    if (one.is_boolean() && other.is_boolean()) return one.get<bool>() || other.get<bool>();
    if (one.is_number() && other.is_number()) return one.get<double>() >= other.get<double>() ? one : other;
    return one.is_null() ? other : one;
}

/// The entries of `record` as the join with `copy` must leave them. A level is progress only with its ownership, so
/// where neither is owned it may read either way; the coin reward follows the level.
std::map<std::string, std::optional<std::string>> Joined(const ListForm& form, const json& record, const json& copy) {
    // Both records must have the same identity, since the entries of the copy are looked up by the
    // names of the record. With the record owned at level 4 and the copy not owned at level 9,
    // level must be 4; with both owned it must be 9; with neither owned it is nullopt, which
    // accepts either.
    const Progress mine = RecordProgress(form, record), other = RecordProgress(form, copy);
    const std::string scope = Scope(form, record);
    const auto owned = [&](const json& one) { return one.value("isBuy", false) == true; };
    std::map<std::string, std::optional<std::string>> joined;
    for (const auto& [name, value] : mine) {
        const auto theirs = other.find(name);
        const json a = json::parse(value), b = theirs == other.end() ? json() : json::parse(theirs->second);
        if (name == scope + " levelCoinReward") {
            joined[name] = std::nullopt;
        } else if (name == scope + " level" && record.contains("isBuy")) {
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

// Several depths lie around the limit of 64 in Shallow. A plain member of a record stands two
// levels deep, in an object in a list, so 62 lists around it reach 64 and pass, while 63 make 65
// and fail.
const int kNestings[]{1, 8, 62, 63, 64, 65, 70, 1000, 100'000};
// NaN and tru are no JSON, which OtherValue finds out by json::accept. The two ten-digit numbers
// lie one past the range of a 32-bit int, at either end.
const char* const kOtherValues[]{R"("text")",   R"("7")", "7",   "0",          "-1",    "2147483648",
                                 "-2147483649", "1e300",  "0.5", "true",       "false", "null",
                                 "[]",          "{}",     "[7]", "{\"a\": 1}", "NaN",   "tru"};
const unsigned char kBadBytes[]{0xFF, 0xFE, 0xC3, 0x80, 0xC0, 0xED, 0x00, 0x01, 0x1F, '\n', '\t'};

std::string Hex(unsigned char byte) {
    constexpr const char* kDigits = "0123456789abcdef";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
}

// Escapes whatever is not ASCII and replaces broken UTF-8, so that damaged bytes can stand in a
// message.
std::string Quoted(std::string_view text) {
    return json(text).dump(-1, ' ', true, json::error_handler_t::replace);
}

// Picks out the bytes that open, close or escape something, since a change to one can move the
// bounds of what follows. strchr also finds the terminator of its list, hence the test for zero.
bool Structural(unsigned char byte) {
    return std::strchr("{}[]\"\\", byte) && byte != 0;
}

/// `inside` in `depth` lists, or lists and objects in turn, their quotes escaped for a text.
std::string Nested(int depth, std::string_view inside, bool objects) {
    std::string text;
    // Even levels are lists and odd ones objects: depth 3 with nothing inside gives [{\"a\": []}].
    // The second loop counts down, so that each bracket is closed by its own kind.
    for (int level = 0; level < depth; ++level) text += objects && level % 2 ? "{\\\"a\\\": " : "[";
    text += inside;
    for (int level = depth - 1; level >= 0; --level) text += objects && level % 2 ? "}" : "]";
    return text;
}

// Draws one mutation from the cells. The choices come from one generator in turn, so a draw that
// is added or moved changes what existing seeds yield. The standard leaves the algorithm of the
// distribution open, so a seed may give something else with another library. The cells are held by
// reference and must outlive the object, and their JSON texts must parse.
class Mutator {
public:
    Mutator(const Cells& cells, uint64_t seed) : cells(cells), random(seed), seed(seed) {
        for (const auto& [key, cell] : cells) {
            if (key.find("_unreadable") != std::string::npos || key == kDamageUntold || key == kRetiredUntold) {
                continue;
            }
            const bool text = cell.type == SQLITE_TEXT && !cell.bytes.empty() && std::strchr("[{", cell.bytes[0]);
            // A JSON text enters three times and another value once: with one of each, the text is
            // drawn three times in four.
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
            // Counts the kinds, so it must stay last. A kind added before it without a case below
            // would end up in Remove.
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
    // Needs a count above zero, since 0 - 1 wraps round to the largest size_t. The same goes for
    // the lists given to PickOf.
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
        // The root itself or one of its direct members. Spans are offsets into text, so edits go
        // into a copy of it and leave them valid.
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
        target.root = ReadSpans(target.text);
        target.form = FormOf(target.key);
        const auto& records = target.root.inner;
        // A member found by its name comes first, then a random record of a list or of the player
        // record, then the root. The empty default matches no element of a list, as these are
        // named by index.
        const auto named = std::ranges::find(records, member, &Span::name);
        target.record = named != records.end()                 ? &*named
                        : target.form || target.key == kPlayer ? &PickOf(records)
                                                               : &target.root;
        target.parsed = json::parse(target.record->In(target.text));
        target.scope = RecordScope(target, *target.record);
        return target;
    }

    // Must build the same names as Held, or the touched scopes would match nothing: the list's key
    // with the identity, the player key with the member's name, or else the plain key.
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
        // atLeastOnce is set where the record is the whole text. The first step is then taken
        // without a coin, so the whole is chosen only if it has no members.
        while (!at->inner.empty() && (atLeastOnce || Coin())) {
            at = &PickOf(at->inner);
            atLeastOnce = false;
        }
        return *at;
    }

    /// Whether the byte at `at` lies between the quotes of a text or a name.
    static bool InText(const Span& span, size_t at) {
        // With nameBegin 1, the name ab fills bytes 2 and 3, and its quotes at 1 and 4 do not
        // count. The name keeps its escapes, so its size is its length in the text.
        const bool name =
            span.nameBegin != span.begin && at > span.nameBegin && at <= span.nameBegin + span.name.size();
        if (name || (span.kind == '"' && at > span.begin && at + 1 < span.end)) return true;
        return std::ranges::any_of(span.inner, [at](const Span& inner) { return InText(inner, at); });
    }

    static bool IsIdentity(const Target& target, const Span& span) {
        // Compares addresses as well as names, so the span must come from the target's own tree. A
        // member of the same name deeper in the record is no identity.
        return target.form && std::ranges::any_of(target.record->inner, [&](const Span& member) {
                   return &member == &span && member.name == target.form->identity;
               });
    }

    Mutation Replace(const Target& target, const Span& span, std::string_view with, std::string what) {
        // The splice is made in a copy, as the spans describe the old text. Nothing checks that
        // the result is still JSON, which OtherValue makes use of.
        std::string text = target.text;
        text.replace(span.begin, span.end - span.begin, with);
        return Changed(target, std::move(text), std::move(what), {target.scope});
    }

    // The touched scopes are those that may read differently afterwards; callers widen the set to
    // the whole key, or clear it, where they know more. The message leads with the seed, from
    // which the mutation can be made again.
    Mutation Changed(const Target& target, std::string text, std::string what, std::set<std::string> touched) {
        Mutation mutation{.what = Format("seed {0}: {1}, {2}: {3}", seed, target.key, target.scope, what),
                          .key = target.key,
                          .value = Cell{SQLITE_TEXT, std::move(text)},
                          .touched = std::move(touched)};
        return mutation;
    }

    std::string Path(const Span& from, const Span& to) const {
        if (&from == &to) return "";
        // Siblings do not overlap, so one child at most contains the target. A piece's flag in a
        // chapter gives a path like /galleryImageList/0/pieceList/2/isCollected, and the starting
        // span itself an empty one.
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
        // A bracket, quote or backslash gained or lost can shift the bounds of later records, so
        // the scope then stays the whole key. Otherwise the record is looked up in the text as it
        // was before the change, since the changed one may not parse.
        if ((target.form || key == kPlayer) && !Structural(old) && !Structural(byte)) {
            target.root = ReadSpans(cell.bytes);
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
        // The message quotes up to 16 bytes around the change: for byte 20 those from 12 to 27,
        // and for one of the first 8 those from the start.
        return Changed(target, std::move(text),
                       Format("byte {0} (of {1}) from {2} to {3}", at,
                              Quoted(cell.bytes.substr(at >= 8 ? at - 8 : 0, 16)), Hex(old), Hex(byte)),
                       {scope});
    }

    Mutation FlipNumber(const std::string& key, const Cell& cell) {
        Mutation mutation{.what = Format("seed {0}: {1}: ", seed, key), .key = key, .touched = {key}};
        if (cell.type == SQLITE_INTEGER) {
            // Flips a bit of the stored number: 5 with bit 1 flipped is 7, and bit 63 turns it
            // negative.
            const int64_t number = std::stoll(cell.bytes) ^ (int64_t{1} << Pick(64));
            mutation.value = Cell{SQLITE_INTEGER, std::to_string(number)};
        } else if (cell.type == SQLITE_FLOAT) {
            double number = std::stod(cell.bytes);
            uint64_t bits = std::bit_cast<uint64_t>(number) ^ (uint64_t{1} << Pick(64));
            number = std::bit_cast<double>(bits);
            // json writes infinity and NaN as null, which stod in Run could not read back.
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
        // Counts the bytes between the quotes. For a text "ab" from 10 to 14 that is 2, and the
        // draw below allows one place more, so the byte goes in at 11, 12 or 13, the last being
        // just before the closing quote.
        const size_t length = (name ? text.name.size() : text.end - text.begin - 2);
        const size_t at = begin + Pick(length + 1);
        const unsigned char byte = PickOf(kBadBytes);
        // Behind a backslash the byte would become part of an escape, so everything is drawn anew.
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
        const int depth = PickOf(kNestings);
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
            // Taken whatever their kind, so a member that is no text yet becomes one.
            for (const Span& member : target.record->inner) texts.push_back(&member);
        } else {
            gather(*target.record);
        }
        if (texts.empty()) return Nest();
        const Span& span = *PickOf(texts);
        const int depth = PickOf(kNestings);
        const bool objects = Coin();
        // The brackets stand between quotes and add no depth to the record itself, so the scope is
        // not widened here as Nest does for the player record.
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
        // A token that is no JSON costs its record, and the player record is one.
        const bool token = !json::accept(value);
        // With a new identity the record counts as another one, or joins one that is there, so the
        // whole list is touched.
        if (IsIdentity(target, span) || (token && target.key == kPlayer)) mutation.touched = {target.key};
        return mutation;
    }

    /// A whole number written as a float, or a whole float as an integer: the same number.
    Mutation SameNumber() {
        Target target = PickTarget(jsonKeys);
        std::vector<const Span*> numbers;
        const std::function<void(const Span&)> gather = [&](const Span& span) {
            const std::string_view text = span.In(target.text);
            // Takes digits with a minus sign, or below a number that ends in .0; true, 0.5 and 1e9
            // fail both tests. So 7 becomes 7.0, and 7.0 becomes 7.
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
        // Canonical writes both spellings alike, so no scope may show a difference.
        mutation.touched.clear();
        mutation.quiet = true;
        return mutation;
    }

    /// Another value of the member's type.
    json Other(const std::string& member, const json& value) {
        // A boolean always turns, but a number is drawn afresh and may come out the same: stars
        // from 0 to 3, level from 1 to 30, others from 0 to 1999. A text or null is given back as
        // it is.
        if (value.is_boolean()) return !value.get<bool>();
        if (member == "stars") return static_cast<int>(Pick(4));
        if (member == "level") return static_cast<int>(1 + Pick(30));
        if (value.is_number_integer()) return static_cast<int>(Pick(2000));
        if (value.is_number()) return static_cast<double>(Pick(2000));
        return value;
    }

    /// The record with other progress: each value of the player's part kept or changed.
    json OtherProgress(const ListForm& form, json record) {
        // The record is a copy, so the target keeps the original as the other side of the join.
        // levelCoinReward is not changed, since Joined leaves it open anyway.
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
        // Allows one place more than there are records: of 3, places 0 to 2 go before that record
        // and 3 goes after the last. The copy may thus come before or after its original.
        const size_t place = Pick(target.root.inner.size() + 1);
        std::string text = target.text;
        if (place < target.root.inner.size()) {
            text.insert(target.root.inner[place].begin, copy.dump() + ", ");
        } else {
            text.insert(target.root.inner.back().end, ", " + copy.dump());
        }
        // The name with @places covers the order of the list and not what its records hold, which
        // is left to the joined values.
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
        // The chapter must have a painting, and each painting a piece, since Pick takes no empty
        // list and the result of find is used unchecked.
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
        // Writes the whole record anew instead of splicing in one value, so its members also come
        // out sorted by name.
        Mutation mutation = Replace(target, *target.record, record.dump(), what);
        mutation.touched.clear();
        // Taken or collected where either copy is.
        json joined = target.parsed;
        // Starts from the record as it was and folds in each painting and piece of the same ID,
        // the original included, so the place of the copy does not matter. A piece that was
        // repeated by itself always ends up collected, because its copy has the opposite flag.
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
        // This pointer goes down the JSON copy by the same indices as object goes down the spans,
        // so both end at the same object. The spans give the place in the text, and the copy the
        // other value for the join.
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
        // A record need not have all members of its form. If none is left to repeat, the whole
        // record is repeated instead.
        std::erase_if(members, [&](const std::string& member) { return !value->contains(member); });
        if (members.empty()) return RecordTwice();
        const std::string member = PickOf(members);
        const json other = Other(member, (*value)[member]);
        (*value)[member] = other;
        const Span& span = *std::ranges::find(object->inner, member, &Span::name);
        // Goes in as raw text because a json object holds each name once. For "stars": 3 the
        // result is "stars": 3, "stars": 1 or the two the other way round.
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
        // The second value is joined as if a second record held it, so stars of 3 and 1 must give
        // 3.
        mutation.joined = Joined(form, target.parsed, copy);
        return mutation;
    }

    Mutation Drop() {
        Target target = PickRecord();
        const auto& records = target.root.inner;
        const size_t place = static_cast<size_t>(target.record - records.data());
        // Takes one comma along. In [A, B, C], dropping B erases from the end of A to the end of
        // B, and dropping A erases up to the start of B. A lone record leaves an empty list.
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
        // The same type would change nothing, so it draws again, as it does below for a fraction
        // that cannot become an INTEGER.
        if (type == cell.type) return Retype();
        Mutation mutation{.key = key, .touched = {key}};
        const bool number = cell.type == SQLITE_INTEGER || cell.type == SQLITE_FLOAT;
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            mutation.value = Cell{type, cell.bytes};
            // The digits of a number and the bytes of a text carry over unchanged and read the
            // same. Coming from a BLOB or a NULL they may not, so the key stays touched.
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
        // Indexed by SQLite's type codes, which run from 1 for INTEGER to 5 for NULL.
        static const char* const kTypes[]{"", "INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
        mutation.what = Format("seed {0}: {1}: {2} {3} stored as {4} {5}", seed, key, kTypes[cell.type],
                               cell.bytes.substr(0, 40), kTypes[type], mutation.value->bytes.substr(0, 40));
        return mutation;
    }

    /// A second row of the key, keyed by a BLOB, which must shadow nothing.
    Mutation Shadow() {
        const std::string key = PickOf(keys);
        const Cell& cell = cells.at(key);
        // The real row keeps its value and no scope is touched, so a difference can come from the
        // second row alone. That one holds an empty record or 50000, which would show if it were
        // read instead.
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
        // The value stays unset, for which Put deletes the row.
        return {.what = Format("seed {0}: {1}: removed", seed, key), .key = key, .touched = {key}};
    }

    const Cells& cells;
    std::vector<std::string> keys, jsonKeys;
    std::mt19937_64 random;
    uint64_t seed;
};

}  // namespace

// Makes a new Mutator for each call, so no state passes from one seed to the next and a single
// seed can be run again by itself.
Mutation Mutate(const Cells& cells, uint64_t seed) {
    return Mutator(cells, seed).Make();
}

}  // namespace SaveMutations
