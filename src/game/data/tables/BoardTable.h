#pragma once

#include <string>

/// A row of "BoardTable": a board as it is when first won.
struct BoardTable {
    int ID = 0;
    std::string Name;
    int Level = 0;
    int rarity = 0;
    float CoinAdition = 0;
    int price = 0;
    float a = 0, b = 0, c = 0, d = 0;  // the curves of `BoardData`
    std::string icon;
};
