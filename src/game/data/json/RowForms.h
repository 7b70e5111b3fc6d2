/*
 * Names the columns that each of seven table row types has in its authored JSON form, one
 * JSON_FORM entry to a type. It holds no logic of its own; the macro comes from JsonForm.h.
 */
#pragma once

#include "game/data/json/JsonForm.h"
#include "game/data/tables/AdBoxReward.h"
#include "game/data/tables/BoardTable.h"
#include "game/data/tables/CharacterLevelTable.h"
#include "game/data/tables/CharacterTable.h"
#include "game/data/tables/CumulativeAchievements.h"
#include "game/data/tables/LevelConfigurationTable.h"
#include "game/data/tables/MissionQuestsurface.h"

// The columns of each authored table.
namespace JsonHelper {

// The row type comes first, its columns after it. They are identifiers, so odd spellings such as
// CoinAdition here, or seppd and tsakType below, have to stay as the row types spell them.
JSON_FORM(BoardTable, ID, Name, Level, rarity, CoinAdition, price, a, b, c, d, icon)

JSON_FORM(CharacterTable, ID, name, detail, unlockCondition, luckPrice, showAttrs)

JSON_FORM(CharacterLevelTable, ID, characterID, LevelID, priceCost, skillID, skillValue, health, defense, landing,
          ComboCoin, FlipCoin, AdditionalRecovery, SpeedUpTime, SpeedUpPower, preLandingTime, turnSpeed,
          perfectLandRange, perfectLandHealthRecovery, perfectLandCoin)

JSON_FORM(LevelConfigurationTable, id, levelMap, powerReduce, powerIncrease, seppd, taskIdArr, videoDefeated,
          videoSucceed, random)

JSON_FORM(MissionQuestsurface, id, tsakType, taskValue, explain)

JSON_FORM(CumulativeAchievements, id, taskType, statisticalClassification, taskSet, explain, value, awardType, award,
          achievementName)

JSON_FORM(AdBoxReward, ID, type, coin, jewel, boardIndex, characterIndex)

}  // namespace JsonHelper
