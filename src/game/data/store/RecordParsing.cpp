#include "game/data/store/RecordParsing.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/Copies.h"
#include "game/data/records/FindRecord.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PrefsKey.h"
#include "game/data/tables/TableAsset.h"
#include "game/data/tables/TableManager.h"

namespace RecordParsing {
namespace {

constexpr int kGoalDistance = 1500;  // metres, in every chapter

void Require(bool holds, const char* otherwise) {
    if (!holds) throw JsonHelper::Error(otherwise);
}

// For each kind of record: whether a stored one's part, read into a copy of the authored record (`Copies::Of`), fits
// the authored record, and the copying of the part into the authored record, which says whether it brought a value down
// to what the table allows. Two parts of one identity are joined by `Copies::Join`.

bool Fits(const Chapter&, const Chapter&) {
    return true;
}

/// The stored chapter is a copy of the authored one with the player's part read into it, paintings and all.
bool KeepProgress(Chapter& chapter, const Chapter& stored) {
    chapter = stored;
    return false;
}

bool Fits(const ChapterLevel&, const ChapterLevel&) {
    return true;
}

/// Every load unlocks a level; what the player unlocked is stored under keys of its own.
bool KeepProgress(ChapterLevel& level, const ChapterLevel& stored) {
    level.stars = stored.stars;
    level.isPass = stored.isPass;
    return false;
}

bool Fits(const BoardData&, const BoardData&) {
    return true;
}

/// A level that play never reaches, beyond the board's highest or below the first, is brought to the nearest that it
/// does. The price, the coin multiplier and the earning follow from the level.
bool KeepProgress(BoardData& board, const BoardData& stored) {
    board.isBuy = stored.isBuy;
    board.level = std::max(std::min(stored.level, board.MaxLevel), 1);
    board.levelCoinReward = stored.levelCoinReward;
    if (board.level == stored.level) return false;
    Log::Warning(Format("The stored board {0} at level {1} is brought to level {2}, the nearest that play reaches",
                        board.ID, stored.level, board.level));
    return true;
}

/// A rider starts at level 1, and no level-up raises him beyond `maxLevel`.
int ReachableLevel(int level) {
    return std::clamp(level, 1, CharacterData::maxLevel);
}

bool Fits(const CharacterData& character, const CharacterData& stored) {
    return TableManager::Instance().GetCharacterLevelByID(character.ID, ReachableLevel(stored.level)) != nullptr;
}

/// A rider raised above his authored level has the values of the row of his level, as each level-up leaves them; a
/// level that play never reaches is brought to the nearest that it does.
bool KeepProgress(CharacterData& character, const CharacterData& stored) {
    character.isBuy = stored.isBuy;
    const int level = ReachableLevel(stored.level);
    if (level != stored.level) {
        Log::Warning(Format("The stored rider {0} at level {1} is brought to level {2}, the nearest that play reaches",
                            character.ID, stored.level, level));
    }
    if (level != character.level) {
        character.level = level;
        Kestrow::DataManager::UpdateCharacterInfo(character);
    }
    return level != stored.level;
}

/// The identity of a kind of record, by member and by its stored name.
template <class Record>
struct Identity {
    int Record::*member;
    const char* name;
    /// Whether the player record selects records of this kind by their places, which then count.
    bool placesCount = true;
};

/// Merges the stored records of `text` into `authored`, the rows of the table `table`, by `identity`.
template <class Record>
Merged<Record> MergeById(std::string_view text, std::vector<std::shared_ptr<Record>> authored, const char* table,
                         Identity<Record> identity) {
    Merged<Record> merged{.records = std::move(authored)};
    const auto drop = [&](std::optional<int> id, std::string why, bool retired = false) {
        Log::Warning(Format("A stored record of {0} {1} is dropped: {2}", table, id ? std::to_string(*id) : "?", why));
        merged.dropped.push_back({.id = id, .why = std::move(why), .retired = retired});
    };
    // The player's part of the stored records of each authored record's identity, joined, if there are any.
    std::vector<std::shared_ptr<Record>> kept(merged.records.size());
    const std::vector<std::string> elements = JsonHelper::Elements(JsonHelper::StandInForWhatNoTextHolds(text));
    Require(!elements.empty(), "the list is empty");
    for (const std::string& element : elements) {
        const std::optional<int> id = JsonHelper::IntegerMember(element, identity.name);
        const auto found =
            id ? std::ranges::find(merged.records, *id, [&](const auto& row) { return *row.*identity.member; })
               : merged.records.end();
        const int at = found == merged.records.end() ? -1 : static_cast<int>(found - merged.records.begin());
        merged.places.push_back(at);
        if (!id) {
            drop(id, "its identity cannot be read");
            continue;
        }
        if (at < 0) {
            drop(id, "the table has no such record", true);
            continue;
        }
        std::shared_ptr<Record> part = Copies::Of(*merged.records[at]);
        try {
            const JsonHelper::Reading reading = JsonHelper::ReadPlayersPart(element, *part);
            for (const std::string& value : reading.unreadable) {
                Log::Warning(
                    Format("A value of the stored record of {0} {1} cannot be read, and reads as a new save "
                           "holds it: {2}",
                           table, *id, value));
                merged.unreadable.push_back(Format("{0} {1}: {2}", table, *id, value));
            }
            merged.changed = merged.changed || reading.joined;
        } catch (const JsonHelper::Error& error) {
            drop(id, std::string("it cannot be read: ") + error.what());
            continue;
        }
        if (!Fits(*merged.records[at], *part)) {
            drop(id, "its progress does not fit the table");
        } else if (kept[at]) {
            Copies::Join(*kept[at], *part);
            merged.changed = true;
        } else {
            kept[at] = std::move(part);
        }
    }
    for (size_t at = 0; at < kept.size(); ++at) {
        const bool broughtDown = kept[at] && KeepProgress(*merged.records[at], *kept[at]);
        merged.changed = merged.changed || broughtDown || !kept[at];
    }
    const bool moved =
        identity.placesCount && !std::ranges::equal(merged.places, std::views::iota(0, std::ssize(merged.places)));
    merged.changed = merged.changed || moved || !merged.dropped.empty() || !merged.unreadable.empty();
    return merged;
}

template <class Record>
std::vector<std::shared_ptr<Record>> Authored(const char* table) {
    return TableAsset::Rows<std::shared_ptr<Record>>(table);
}

}  // namespace

Merged<Chapter> Chapters(std::string_view text) {
    const char* table = Kestrow::PrefsKey::VOSK_CHAPTER_DATA;
    auto merged =
        MergeById(text, Authored<Chapter>(table), table, Identity<Chapter>{&Chapter::chapterID, "chapterID", false});
    Require(merged.records.size() == Chapter::kCount, "expected eight chapters");
    for (const auto& chapter : merged.records) {
        Require(chapter->chapterID >= 0 && chapter->chapterID < Chapter::kCount, "a chapter is not one of the eight");
        chapter->isInfinityMode = false;
        chapter->goalDistance = kGoalDistance;
    }
    return merged;
}

Merged<ChapterLevel> Levels(std::string_view text) {
    const char* table = Kestrow::DataManager::kLevelTable;
    auto merged =
        MergeById(text, Authored<ChapterLevel>(table), table, Identity<ChapterLevel>{&ChapterLevel::id, "id"});
    for (const auto& level : merged.records) {
        Require(level->levelMap >= 1 && level->levelMap <= std::ssize(Chapter::chapterArray), "a level has no chapter");
        level->isUnLuck = true;
        level->LevleID = level->id;
        level->chapterID = level->levelMap - 1;
        level->chapterName = Chapter::chapterArray[level->chapterID]->chapterName;
    }
    return merged;
}

Merged<BoardData> Boards(std::string_view text) {
    const char* table = Kestrow::PrefsKey::VOSK_BOARD_DATA;
    auto authored = Authored<BoardData>(table);
    std::ranges::stable_sort(authored, {}, &BoardData::ID);
    auto merged = MergeById(text, std::move(authored), table, Identity<BoardData>{&BoardData::ID, "ID"});
    const std::vector<BoardTable>& rows = TableManager::Instance().boardTables;
    for (const auto& board : merged.records) {
        Require(Indexes(board->index, rows) && !board->prefabPath.empty(), "a board is not one of the table's");
        Require(board->c > 1, "a board has no price");
        board->Recalculate();
    }
    return merged;
}

Merged<CharacterData> Characters(std::string_view text) {
    const char* table = Kestrow::PrefsKey::VOSK_CHARACTER_DATA;
    auto merged =
        MergeById(text, Authored<CharacterData>(table), table, Identity<CharacterData>{&CharacterData::ID, "ID"});
    for (const auto& character : merged.records) {
        const CharacterLevelTable* row = character->GetNextLevelInfo();
        Require(row && !character->prefabPath.empty(), "a character is not one of the table's");
        Require(character->abilityTable.size() == row->Abilitys.size() &&
                    Indexes(character->index, character->abilityType) &&
                    Indexes(character->index, character->abilityValuePerLevel) &&
                    Indexes(character->index, character->abilityTable),
                "a character lacks his abilities");
    }
    return merged;
}

}  // namespace RecordParsing
