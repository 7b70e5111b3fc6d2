/*
 * Loads the authored tables and answers look-ups in them. Creation loads only the boards; the
 * character, level and lottery tables stay empty until their own parse methods are called. Rows
 * are adjusted while loading, so that identities counted from 1 in the assets match the game's
 * indices from 0.
 */
#include "game/data/tables/TableManager.h"

#include <sstream>

#include "game/data/records/BoardData.h"
#include "game/data/records/FindRecord.h"
#include "game/data/tables/TableAsset.h"

namespace {

/// One slot for each part between commas, of which only the first four are read.
std::vector<int> ParseAttrs(const std::string& showAttrs) {
    constexpr int kRead = 4;
    // "3,1,4,2,9" gives five slots holding 3, 1, 4, 2 and 0. A text with fewer than four parts
    // throws at the first one lacking, before a slot beyond the end is written.
    std::vector<int> attrs(std::ranges::count(showAttrs, ',') + 1);
    std::istringstream parts(showAttrs);
    for (int slot = 0; slot < kRead; ++slot) {
        std::string part;
        std::getline(parts >> std::ws, part, ',');
        const auto number = ParseNumber<int>(part);
        if (!number) throw JsonHelper::Error("showAttrs: expected four integers");
        attrs[slot] = *number;
    }
    return attrs;
}

}  // namespace

void TableManager::OnCreate() {
    Singleton::OnCreate();
    Object().KeepAcrossLoads();
    ParseBoard();
}

void TableManager::ParseBoard() {
    boardTables = TableAsset::Rows<BoardTable>("BoardTable");
}

void TableManager::ParseCharacter() {
    // The fix-ups run inside the callback so that an error from `ParseAttrs` becomes a
    // `FatalError` naming the asset. `GetCharacterTableByID` indexes by position, so the rows must
    // stand in the order of their IDs.
    characterTables = TableAsset::Parse("CharacterTable", [](std::string_view text) {
        auto rows = JsonHelper::DeserializeToList<CharacterTable>(text);
        for (CharacterTable& row : rows) {
            row.ID -= 1;
            row.attrs = ParseAttrs(row.showAttrs);
        }
        return rows;
    });
}

void TableManager::ParseCharacterLevel() {
    characterLevelTables = TableAsset::Rows<CharacterLevelTable>("CharacterLevelTable");
    for (CharacterLevelTable& row : characterLevelTables) {
        row.characterID -= 1;
        row.Abilitys = {static_cast<float>(row.perfectLandRange),
                        row.FlipCoin,
                        row.AdditionalRecovery,
                        row.preLandingTime,
                        row.turnSpeed,
                        row.SpeedUpTime,
                        static_cast<float>(row.perfectLandHealthRecovery),
                        static_cast<float>(row.perfectLandCoin)};
    }
}

void TableManager::parseTable() {
    // The weights are appended below, so old ones must go first.
    BoardProbabilityDict.clear();
    TableAsset::Parse("BoardProbabilityTable", [this](std::string_view text) {
        int level = 0;
        for (const JsonMembers& row : JsonHelper::DeserializeToList<JsonMembers>(text)) {
            std::vector<int>& weights = BoardProbabilityDict[++level];
            // Needs `BoardData::boardArray` filled beforehand, as its size sets how many columns
            // are read. Column "3" of the second row becomes `GetBoardProbability(2, 2)`.
            for (size_t column = 1; column <= BoardData::boardArray.size(); ++column) {
                weights.push_back(TableAsset::NumberMember<int>(row, std::to_string(column)));
            }
        }
    });
}

// Searches by name, not by number, and loads the boards first if there are none.
const BoardTable* TableManager::GetBoardTableByID(std::string_view name) {
    if (boardTables.empty()) ParseBoard();
    return FindRow(boardTables, &BoardTable::Name, name);
}

const CharacterLevelTable* TableManager::GetCharacterLevelByID(int id, int level) const {
    for (const CharacterLevelTable& row : characterLevelTables) {
        if (row.characterID == id && row.LevelID == level) return &row;
    }
    return nullptr;
}

const std::vector<int>* TableManager::GetBoardProbabilitys(int levelID) const {
    const auto found = BoardProbabilityDict.find(levelID);
    return found == BoardProbabilityDict.end() ? nullptr : &found->second;
}
