#pragma once

#include <vector>

/// A row of "CharacterLevelTable": one rider's values at one level.
struct CharacterLevelTable {
    int ID = 0;
    int characterID = 0;  // counted from 1 in the asset, from 0 once loaded
    int LevelID = 0;
    int priceCost = 0;  // coins from this level to the next
    int skillID = 0;
    int skillValue = 0;
    int health = 0;
    int defense = 0;
    int landing = 0;
    int ComboCoin = 0;
    float FlipCoin = 0;
    float AdditionalRecovery = 0;
    float SpeedUpTime = 0;
    float SpeedUpPower = 0;
    float preLandingTime = 6;
    float turnSpeed = 1;
    int perfectLandRange = 0;
    int perfectLandHealthRecovery = 0;
    int perfectLandCoin = 0;
    std::vector<float> Abilitys;  // built on loading, in the order of `CharacterData::abilityTable`
};
