#pragma once

#include <string>
#include <vector>

/// A row of "CharacterTable".
struct CharacterTable {
    int ID = 0;  // counted from 1 in the asset, from 0 once loaded
    std::string name;
    std::string detail;
    int unlockCondition = 0;
    int luckPrice = 0;
    std::string showAttrs;   // integers separated by commas
    std::vector<int> attrs;  // built from `showAttrs`
};
