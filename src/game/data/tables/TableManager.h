#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/data/tables/BoardTable.h"
#include "game/data/tables/CharacterLevelTable.h"
#include "game/data/tables/CharacterTable.h"

/// Holds the board, character and lottery tables for the life of the process. Rows stay valid until the next parse.
class TableManager : public Singleton<TableManager> {
public:
    std::vector<BoardTable> boardTables;
    std::vector<CharacterTable> characterTables;
    std::vector<CharacterLevelTable> characterLevelTables;
    /// The weight of every board, by lottery level from 1.
    std::map<int, std::vector<int>> BoardProbabilityDict;

    void OnCreate() override;

    void ParseBoard();
    void ParseCharacter();
    void ParseCharacterLevel();
    /// Reads the lottery weights, one for each loaded board.
    void parseTable();

    const BoardTable* GetBoardTableByID(std::string_view name);
    const CharacterTable& GetCharacterTableByID(int id) const { return characterTables.at(id); }
    const CharacterLevelTable* GetCharacterLevelByID(int id, int level) const;
    const std::vector<int>* GetBoardProbabilitys(int levelID) const;
    int GetBoardProbability(int levelID, int boardID) const { return BoardProbabilityDict.at(levelID).at(boardID); }
};
