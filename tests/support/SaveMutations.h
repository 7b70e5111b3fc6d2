#pragma once

#include <sqlite3.h>

#include <cstdint>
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

/// The save file, as another program opens it while the game has it closed.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Cells Read();
    /// None removes the key's row.
    void Put(const std::string& key, const std::optional<Cell>& cell);
    /// A second row of the key, keyed by its bytes as a BLOB, as only another program writes it.
    void PutShadow(const std::string& key, const Cell& cell);

private:
    sqlite3_stmt* Prepare(const char* sql);
    void Run(const char* sql, const std::string& key, const std::optional<Cell>& cell, bool keyAsBlob);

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
Span ReadSpans(std::string_view text);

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
