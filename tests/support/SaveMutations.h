#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Seeded mutations of the stored values of a save, and what a launch on it holds of the player's.
namespace SaveMutations {

/// A value as the save file holds it: its SQLite type, and its bytes, a number's in decimal.
struct Cell {
    int type = SQLITE_NULL;
    std::string bytes;
};
using Cells = std::map<std::string, Cell>;

class Database {
public:
    explicit Database(const std::filesystem::path& file) {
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

/// A stored list of records, and the player's part of each.
struct ListForm {
    const char* key;
    const char* identity;
    std::vector<const char*> members;
};

inline const ListForm kLists[]{
    {"vosk_board_data", "ID", {"isBuy", "level", "levelCoinReward"}},
    {"vosk_character_data", "ID", {"isBuy", "level"}},
    {"vosk_chapter_level_data", "id", {"stars", "isPass"}},
    {"vosk_chapter_data", "chapterID", {"isPurchased", "chapterBestScore", "highDistance", "highScore"}},
};
inline constexpr const char* kPlayer = "vosk_player_data";
inline constexpr const char* kChapters = "vosk_chapter_data";
/// The scope of every level's mark of being unlocked.
inline constexpr const char* kUnlockMarks = "unlock marks";
inline constexpr const char* kUnlockPrefix = "Curr_Level_Is_Unlock_";
inline const std::string kClock[]{"Ru_LatestMoment", "Ru_FurthestMoment"};
inline const std::string kMoments[]{"Ru_TurntableRewardCountDown",
                                    "Ru_TurntableCountDown",
                                    "Ru_FreeCoinsLuckDraw",
                                    "Ru_QuitGame",
                                    "Ro_SkateboardDrawTime",
                                    "vosk_adbox_data0",
                                    "vosk_adbox_data1",
                                    "vosk_adbox_data2",
                                    "vosk_adbox_data3"};
inline constexpr const char* kDamageUntold = "SaveDamageUntold";
inline constexpr const char* kRetiredUntold = "SaveRetirementUntold";

/// What the game holds of the player's, and what it has stored of the rest. Each entry is named by its scope, which
/// names the stored value or its record ("vosk_board_data#4", "vosk_player_data#userName"), and its path.
using Progress = std::map<std::string, std::string>;
Progress Held();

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

/// The mutation of one stored value of `cells` that the seed picks.
Mutation Mutate(const Cells& cells, uint64_t seed);

}  // namespace SaveMutations
