#pragma once

#include <string>

/// A row of "MissionQuestsurface": a level mission, worth one star.
struct MissionQuestsurface {
    /// The values of `tsakType`: which of the level's counters is judged.
    enum Kind {
        kPenguins = 8,
        kPerfectLandings = 9,
        kOwnBlocks = 10,
        kCoins = 11,
        kDistance = 12,
        kCombo = 14,
        kWrongBlocks = 16
    };

    int id = 0;
    int tsakType = 0;
    int taskValue = 0;    // the least to reach; for wrong blocks the most allowed
    std::string explain;  // language key

    const std::string& GetExplain() const { return explain; }
};
