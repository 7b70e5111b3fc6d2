#pragma once

#include <vector>

/// A row of "LevelConfigurationTable", which also seeds the level records.
struct LevelConfigurationTable {
    int id = 0;
    int levelMap = 0;       // display position of the chapter, counted from 1
    int powerReduce = 0;    // damage of a wrong block, before defence
    int powerIncrease = 0;  // health that a block of the hero's colour gives
    int seppd = 0;
    std::vector<int> taskIdArr;  // its level missions
    int videoDefeated = 0;
    int videoSucceed = 0;
    int random = 0;  // the odds row of its board lottery
};
