#pragma once

#include <array>

#include "game/core/singleton/Singleton.h"

/// Sells the three coin packs for jewels.
class Shop : public Singleton<Shop> {
public:
    /// The entries from this one on are `GameDataManager::kCoinPacks`.
    static constexpr int kFirstCoinEntry = 4;
    static constexpr std::array kPackNameKeys{"t031", "t032", "t033"};

    /// Asks before it buys. Any other entry does nothing.
    void OnPurchaseClick(int entry);
};
