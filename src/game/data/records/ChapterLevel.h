#pragma once

#include <optional>
#include <string>
#include <vector>

/// One playable level: its row of the level table, and the player's progress in it.
struct ChapterLevel {
    /// Searches through the stored keys of the levels stop here.
    static constexpr int kHighestID = 99;

    int LevleID = 0;    // counted from 1
    int chapterID = 0;  // the display position of its chapter, not the chapter's identity
    int stars = 0;
    std::string chapterName;
    std::optional<std::vector<int>> difficultys;
    bool isUnLuck = false;
    bool isPass = false;
    bool isInfinityMode = false;
    std::optional<std::vector<int>> TaskIDs;
    int failTimer = 0;
    int videoDefenseValue = 0;
    int healthDamage = 0;
    int healthRecovery = 0;

    // The columns of `LevelConfigurationTable`.
    int random = 0;
    int videoSucceed = 0;
    int videoDefeated = 0;
    std::vector<int> taskIdArr;
    int seppd = 0;
    int powerIncrease = 0;  // health that a block of the hero's colour gives
    int powerReduce = 0;    // damage of any other block, before defence
    int levelMap = 0;
    int id = 0;
};
