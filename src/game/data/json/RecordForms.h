#pragma once

#include "game/data/json/JsonForm.h"
#include "game/data/records/AdBox.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/progression/missions/AchievementListSO.h"

// The stored form of each record: its members by name, in the order written. Saves depend on these names.
namespace JsonHelper {

JSON_FORM(AdBox, type, startDate, endDate)

void ListMembers(auto& form, GalleryImagePiece& record) {
    JSON_MEMBERS(galleryImageID, pieceID, isCollected);
    form.BackLink("parentImage", record.parentImage);
}

JSON_FORM(GalleryImage, ID, name, artist, year, rewardType, rewardAmount, isRewardGot, imagePath, pieceList)

void ListMembers(auto& form, Chapter& record) {
    JSON_MEMBERS(chapterID, chapterName, chapterBestScore, isPurchased, buyType, price, coinPrice, difficulty,
                 galleryImageList, highDistance, highScore, goalDistance, isInfinityMode);
    JSON_COMPUTED(MySortingOrder, MySceneName);
}

JSON_FORM(ChapterData, version, chapterList)

JSON_FORM(ChapterLevel, LevleID, chapterID, stars, chapterName, difficultys, isUnLuck, isPass, isInfinityMode, TaskIDs,
          failTimer, videoDefenseValue, healthDamage, healthRecovery, random, videoSucceed, videoDefeated, taskIdArr,
          seppd, powerIncrease, powerReduce, levelMap, id)

void ListMembers(auto& form, BoardData& record) {
    JSON_MEMBERS(ID, index, isBuy, boardType, prefabPath, effectPrefabPath, buyType, price, name, level, perEarning,
                 levelCoinReward, stars, unlockCondition, CoinAdition, MaxLevel, levelUpPriceTable, perEarningPerLevel,
                 coinRewardPerLevel, a, b, c, d, smaillIcon, bigIcon, abilityTitleKeyTable, abilityTypeTable,
                 abilityTable);
    JSON_COMPUTED(CurrRectReward, RectRewardByNext, CoinRewardByNext);
}

void ListMembers(auto& form, CharacterData& record) {
    JSON_MEMBERS(levelUpPriceTable, abilityTitleKeyTable, ID, index, isBuy, playerType, buyType, prefabPath,
                 uiPrefabPath, price, name, detail, health, defense, perfectLandRange, defaultAbilityIndex, cornering,
                 level, comboCoin, specialAbilityIndex, unlockCondition, healthValuePerLevel, abilityType, abilityTable,
                 abilityValuePerLevel, showAbilitys);
    JSON_COMPUTED(ClampedLevel, HealthDefaultValue, HealthAddedValueByLevel, MaxHealthByCurrentLevel,
                  MaxHealthByNextLevel, MyAbilityType, AbilityDefaultValue, AbilityAddedValueByLevel,
                  MaxAbilityByCurrentLevel, MaxAbilityByNextLevel);
}

/// Inside `ListMembers`: selections, each of which reads as none when its value cannot be read, and the start-up then
/// selects as it does in place of a record that is gone.
#define JSON_SELECTION(name) form.OrElse(#name, record.name, UserData::kNone);
#define JSON_SELECTIONS(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_SELECTION, __VA_ARGS__))

void ListMembers(auto& form, UserData& record) {
    JSON_MEMBERS(userID, userName);
    JSON_SELECTIONS(selectChapterID, selectedBoardIndex, selectedLevelIndex, optionalMaxLevel, selectedCharacterIndex);
    JSON_MEMBERS(isPlayingPurchasedChapter);
    JSON_SELECTIONS(startChapterID);
    JSON_MEMBERS(virtualGoods, achievements);
}

// The player's part of each record: what play changes in it, which a load reads value by value into the record as a
// new save holds it. The rest of a stored list's record comes from its authored table; all of the player record is
// the player's.

void PlayerPart(auto& form, GalleryImagePiece& record) {
    JSON_MEMBERS(isCollected);
}

void PlayerPart(auto& form, GalleryImage& record) {
    JSON_MEMBERS(isRewardGot);
    form.Each("pieceList", record.pieceList, &GalleryImagePiece::pieceID, "pieceID");
}

void PlayerPart(auto& form, Chapter& record) {
    JSON_MEMBERS(isPurchased, chapterBestScore, highDistance, highScore);
    form.Each("galleryImageList", record.galleryImageList, &GalleryImage::ID, "ID");
}

void PlayerPart(auto& form, ChapterLevel& record) {
    JSON_MEMBERS(stars, isPass);
}

void PlayerPart(auto& form, BoardData& record) {
    JSON_MEMBERS(isBuy, level, levelCoinReward);
}

void PlayerPart(auto& form, CharacterData& record) {
    JSON_MEMBERS(isBuy, level);
}

void PlayerPart(auto& form, UserData& record) {
    ListMembers(form, record);
}

JSON_FORM(Kestrow::Achievement::TolvaneAchievement, AchievementID, eventType, AchievementType, AchievementIncreaseType,
          RewardType, HiddenAchievement, UnlockedStatus, Title, Description, RewardPoints, LockedImage, UnlockedImage,
          UnlockedSound, ProgressTarget, ProgressCurrent, MissionLevel)

JSON_FORM(Kestrow::Achievement::AchievementListSO, AchievementsListID, achievements)

}  // namespace JsonHelper
