#include "game/data/store/RecordParsing.h"

#include "engine/base/Log.h"
#include "game/data/json/JsonHelper.h"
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

bool Indexes(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

template <class Record>
std::vector<std::shared_ptr<Record>> List(std::string_view text) {
    auto records = JsonHelper::DeserializeToList<std::shared_ptr<Record>>(text);
    Require(!records.empty(), "the list is empty");
    return records;
}

// Each copies the player's part of a stored record into the authored one, or returns false, changing nothing, when that
// part does not fit it.

/// Every load unlocks a level; what the player unlocked is stored under keys of its own.
bool KeepProgress(ChapterLevel& level, const ChapterLevel& stored) {
    level.stars = stored.stars;
    level.isPass = stored.isPass;
    return true;
}

/// The price, the coin multiplier and the earning follow from the level.
bool KeepProgress(BoardData& board, const BoardData& stored) {
    if (stored.level < 1) return false;
    board.isBuy = stored.isBuy;
    board.level = stored.level;
    board.levelCoinReward = stored.levelCoinReward;
    return true;
}

/// A rider raised above his authored level has the values of the row of his level, as each level-up leaves them.
bool KeepProgress(CharacterData& character, const CharacterData& stored) {
    if (!TableManager::Instance().GetCharacterLevelByID(character.ID, stored.level)) return false;
    character.isBuy = stored.isBuy;
    if (stored.level == character.level) return true;
    character.level = stored.level;
    Kestrow::DataManager::UpdateCharacterInfo(character);
    return true;
}

/// Merges the stored records into the rows of `asset` by `identity`.
template <class Record>
Merged<Record> MergeById(std::string_view text, const char* asset, int Record::*identity) {
    Merged<Record> merged{.records = TableAsset::Rows<std::shared_ptr<Record>>(asset)};
    std::vector<bool> seen(merged.records.size());
    const auto drop = [&](int id, const char* why) {
        Log::Warning(Format("A stored record of {0} {1} is dropped: {2}", asset, id, why));
        ++merged.dropped;
    };
    for (const auto& stored : List<Record>(text)) {
        const int id = *stored.*identity;
        const auto authored = std::ranges::find(merged.records, id, [&](const auto& row) { return *row.*identity; });
        if (authored == merged.records.end()) {
            drop(id, "the table has no such record");
        } else if (const auto at = authored - merged.records.begin(); seen[at]) {
            drop(id, "a record of that identity came before it");
        } else {
            seen[at] = true;
            if (!KeepProgress(**authored, *stored)) drop(id, "its progress does not fit the table");
        }
    }
    merged.added = static_cast<int>(std::ranges::count(seen, false));
    return merged;
}

}  // namespace

std::vector<std::shared_ptr<Chapter>> Chapters(std::string_view text) {
    auto chapters = List<Chapter>(text);
    Require(chapters.size() == Chapter::kCount, "expected eight chapters");
    for (int id = 0; id < Chapter::kCount; ++id) {
        const auto chapter = FindRecord(chapters, &Chapter::chapterID, id);
        Require(chapter != nullptr, "a chapter is missing");
        chapter->isInfinityMode = false;
        chapter->goalDistance = kGoalDistance;
    }
    return chapters;
}

Merged<ChapterLevel> Levels(std::string_view text) {
    auto merged = MergeById(text, Kestrow::DataManager::kLevelTable, &ChapterLevel::id);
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
    auto merged = MergeById(text, Kestrow::PrefsKey::VOSK_BOARD_DATA, &BoardData::ID);
    const std::vector<BoardTable>& table = TableManager::Instance().boardTables;
    std::ranges::stable_sort(merged.records, {}, &BoardData::ID);
    for (const auto& board : merged.records) {
        Require(Indexes(board->index, table) && !board->prefabPath.empty(), "a board is not one of the table's");
        Require(board->c > 1, "a board has no price");
        board->Recalculate();
    }
    return merged;
}

Merged<CharacterData> Characters(std::string_view text) {
    auto merged = MergeById(text, Kestrow::PrefsKey::VOSK_CHARACTER_DATA, &CharacterData::ID);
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
