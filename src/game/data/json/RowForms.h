#pragma once

#include "game/data/tables/AdBoxReward.h"
#include "game/data/tables/BoardTable.h"
#include "game/data/tables/CharacterLevelTable.h"
#include "game/data/tables/CharacterTable.h"
#include "game/data/tables/CumulativeAchievements.h"
#include "game/data/tables/LevelConfigurationTable.h"
#include "game/data/tables/MissionQuestsurface.h"

// The columns of each authored table.
namespace JsonHelper {

void ListMembers(auto& form, BoardTable& row) {
    form("ID", row.ID);
    form("Name", row.Name);
    form("Level", row.Level);
    form("rarity", row.rarity);
    form("CoinAdition", row.CoinAdition);
    form("price", row.price);
    form("a", row.a);
    form("b", row.b);
    form("c", row.c);
    form("d", row.d);
    form("icon", row.icon);
}

void ListMembers(auto& form, CharacterTable& row) {
    form("ID", row.ID);
    form("name", row.name);
    form("detail", row.detail);
    form("unlockCondition", row.unlockCondition);
    form("luckPrice", row.luckPrice);
    form("showAttrs", row.showAttrs);
}

void ListMembers(auto& form, CharacterLevelTable& row) {
    form("ID", row.ID);
    form("characterID", row.characterID);
    form("LevelID", row.LevelID);
    form("priceCost", row.priceCost);
    form("skillID", row.skillID);
    form("skillValue", row.skillValue);
    form("health", row.health);
    form("defense", row.defense);
    form("landing", row.landing);
    form("ComboCoin", row.ComboCoin);
    form("FlipCoin", row.FlipCoin);
    form("AdditionalRecovery", row.AdditionalRecovery);
    form("SpeedUpTime", row.SpeedUpTime);
    form("SpeedUpPower", row.SpeedUpPower);
    form("preLandingTime", row.preLandingTime);
    form("turnSpeed", row.turnSpeed);
    form("perfectLandRange", row.perfectLandRange);
    form("perfectLandHealthRecovery", row.perfectLandHealthRecovery);
    form("perfectLandCoin", row.perfectLandCoin);
}

void ListMembers(auto& form, LevelConfigurationTable& row) {
    form("id", row.id);
    form("levelMap", row.levelMap);
    form("powerReduce", row.powerReduce);
    form("powerIncrease", row.powerIncrease);
    form("seppd", row.seppd);
    form("taskIdArr", row.taskIdArr);
    form("videoDefeated", row.videoDefeated);
    form("videoSucceed", row.videoSucceed);
    form("random", row.random);
}

void ListMembers(auto& form, MissionQuestsurface& row) {
    form("id", row.id);
    form("tsakType", row.tsakType);
    form("taskValue", row.taskValue);
    form("explain", row.explain);
}

void ListMembers(auto& form, CumulativeAchievements& row) {
    form("id", row.id);
    form("taskType", row.taskType);
    form("statisticalClassification", row.statisticalClassification);
    form("taskSet", row.taskSet);
    form("explain", row.explain);
    form("value", row.value);
    form("awardType", row.awardType);
    form("award", row.award);
    form("achievementName", row.achievementName);
}

void ListMembers(auto& form, AdBoxReward& row) {
    form("ID", row.ID);
    form("type", row.type);
    form("coin", row.coin);
    form("jewel", row.jewel);
    form("boardIndex", row.boardIndex);
    form("characterIndex", row.characterIndex);
}

}  // namespace JsonHelper
