#pragma once

namespace Carrowen::Pathwright {

/// What a run takes along from one chapter scene into the next. It is never stored.
struct MaintainedData {
    float maxHealth = 0;
    float currentHealth = 0;
    int comboCount = 0;
    int currentCoin = 0;
    bool hasReviveByAds = false;
    int distance = 0;  // metres of earlier chapter scenes
    int remainLives = 0;
};

}  // namespace Carrowen::Pathwright

using Carrowen::Pathwright::MaintainedData;
