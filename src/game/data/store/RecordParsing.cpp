#include "game/data/store/RecordParsing.h"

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

/// The stored list holds the records that the asset, as authored, seeds it with: as many, each identity once, and each
/// with the authored values of `fields` (its place, and the models and pictures that it names). The rest is the
/// player's own.
template <class Record, class... Fields>
void RequireAuthored(const std::vector<std::shared_ptr<Record>>& stored, const char* asset, const char* otherwise,
                     int Record::*identity, Fields Record::*... fields) {
    const auto authored = TableAsset::Rows<std::shared_ptr<Record>>(asset);
    Require(stored.size() == authored.size(), otherwise);
    for (const auto& row : authored) {
        const auto record = FindRecord(stored, identity, *row.*identity);
        Require(record != nullptr && ((*record.*fields == *row.*fields) && ...), otherwise);
    }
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

std::vector<std::shared_ptr<ChapterLevel>> Levels(std::string_view text) {
    auto levels = List<ChapterLevel>(text);
    RequireAuthored(levels, Kestrow::DataManager::kLevelTable, "the levels are not those of the level table",
                    &ChapterLevel::id, &ChapterLevel::levelMap);
    for (const auto& level : levels) {
        Require(level->levelMap >= 1 && level->levelMap <= std::ssize(Chapter::chapterArray), "a level has no chapter");
        level->isUnLuck = true;
        level->LevleID = level->id;
        level->chapterID = level->levelMap - 1;
        level->chapterName = Chapter::chapterArray[level->chapterID]->chapterName;
    }
    return levels;
}

std::vector<std::shared_ptr<BoardData>> Boards(std::string_view text) {
    auto boards = List<BoardData>(text);
    RequireAuthored(boards, Kestrow::PrefsKey::VOSK_BOARD_DATA, "the boards are not those of the board table",
                    &BoardData::ID, &BoardData::index, &BoardData::prefabPath, &BoardData::smaillIcon,
                    &BoardData::bigIcon);
    const std::vector<BoardTable>& table = TableManager::Instance().boardTables;
    std::ranges::stable_sort(boards, {}, &BoardData::ID);
    for (const auto& board : boards) {
        Require(Indexes(board->index, table) && !board->prefabPath.empty(), "a board is not one of the table's");
        Require(board->level >= 1 && board->c > 1, "a board has no price");
        board->Recalculate();
    }
    return boards;
}

std::vector<std::shared_ptr<CharacterData>> Characters(std::string_view text) {
    auto characters = List<CharacterData>(text);
    RequireAuthored(characters, Kestrow::PrefsKey::VOSK_CHARACTER_DATA,
                    "the characters are not those of the character table", &CharacterData::ID, &CharacterData::index,
                    &CharacterData::prefabPath, &CharacterData::uiPrefabPath);
    for (const auto& character : characters) {
        const CharacterLevelTable* row = character->GetNextLevelInfo();
        Require(row && !character->prefabPath.empty(), "a character is not one of the table's");
        Require(character->abilityTable.size() == row->Abilitys.size() &&
                    Indexes(character->index, character->abilityType) &&
                    Indexes(character->index, character->abilityValuePerLevel) &&
                    Indexes(character->index, character->abilityTable),
                "a character lacks his abilities");
    }
    return characters;
}

}  // namespace RecordParsing
