#pragma once

#include "game/data/records/AdBox.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/progression/missions/AchievementListSO.h"

// The stored form of each record: its members by name, in the order written. Saves depend on these names.
namespace JsonHelper {

void ListMembers(auto& form, AdBox& box) {
    form("type", box.type);
    form("startDate", box.startDate);
    form("endDate", box.endDate);
}

void ListMembers(auto& form, GalleryImagePiece& piece) {
    form("galleryImageID", piece.galleryImageID);
    form("pieceID", piece.pieceID);
    form("isCollected", piece.isCollected);
    form.BackLink("parentImage", piece.parentImage);
}

void ListMembers(auto& form, GalleryImage& image) {
    form("ID", image.ID);
    form("name", image.name);
    form("artist", image.artist);
    form("year", image.year);
    form("rewardType", image.rewardType);
    form("rewardAmount", image.rewardAmount);
    form("isRewardGot", image.isRewardGot);
    form("imagePath", image.imagePath);
    form("pieceList", image.pieceList);
}

void ListMembers(auto& form, Chapter& chapter) {
    form("chapterID", chapter.chapterID);
    form("chapterName", chapter.chapterName);
    form("chapterBestScore", chapter.chapterBestScore);
    form("isPurchased", chapter.isPurchased);
    form("buyType", chapter.buyType);
    form("price", chapter.price);
    form("coinPrice", chapter.coinPrice);
    form("difficulty", chapter.difficulty);
    form("galleryImageList", chapter.galleryImageList);
    form("highDistance", chapter.highDistance);
    form("highScore", chapter.highScore);
    form("goalDistance", chapter.goalDistance);
    form("isInfinityMode", chapter.isInfinityMode);
    form.Computed("MySortingOrder", chapter, &Chapter::MySortingOrder);
    form.Computed("MySceneName", chapter, &Chapter::MySceneName);
}

void ListMembers(auto& form, ChapterData& chapters) {
    form("version", chapters.version);
    form("chapterList", chapters.chapterList);
}

void ListMembers(auto& form, ChapterLevel& level) {
    form("LevleID", level.LevleID);
    form("chapterID", level.chapterID);
    form("stars", level.stars);
    form("chapterName", level.chapterName);
    form("difficultys", level.difficultys);
    form("isUnLuck", level.isUnLuck);
    form("isPass", level.isPass);
    form("isInfinityMode", level.isInfinityMode);
    form("TaskIDs", level.TaskIDs);
    form("failTimer", level.failTimer);
    form("videoDefenseValue", level.videoDefenseValue);
    form("healthDamage", level.healthDamage);
    form("healthRecovery", level.healthRecovery);
    form("random", level.random);
    form("videoSucceed", level.videoSucceed);
    form("videoDefeated", level.videoDefeated);
    form("taskIdArr", level.taskIdArr);
    form("seppd", level.seppd);
    form("powerIncrease", level.powerIncrease);
    form("powerReduce", level.powerReduce);
    form("levelMap", level.levelMap);
    form("id", level.id);
}

void ListMembers(auto& form, BoardData& board) {
    form("ID", board.ID);
    form("index", board.index);
    form("isBuy", board.isBuy);
    form("boardType", board.boardType);
    form("prefabPath", board.prefabPath);
    form("effectPrefabPath", board.effectPrefabPath);
    form("buyType", board.buyType);
    form("price", board.price);
    form("name", board.name);
    form("level", board.level);
    form("perEarning", board.perEarning);
    form("levelCoinReward", board.levelCoinReward);
    form("stars", board.stars);
    form("unlockCondition", board.unlockCondition);
    form("CoinAdition", board.CoinAdition);
    form("MaxLevel", board.MaxLevel);
    form("levelUpPriceTable", board.levelUpPriceTable);
    form("perEarningPerLevel", board.perEarningPerLevel);
    form("coinRewardPerLevel", board.coinRewardPerLevel);
    form("a", board.a);
    form("b", board.b);
    form("c", board.c);
    form("d", board.d);
    form("smaillIcon", board.smaillIcon);
    form("bigIcon", board.bigIcon);
    form("abilityTitleKeyTable", board.abilityTitleKeyTable);
    form("abilityTypeTable", board.abilityTypeTable);
    form("abilityTable", board.abilityTable);
    form.Computed("CurrRectReward", board, &BoardData::CurrRectReward);
    form.Computed("RectRewardByNext", board, &BoardData::RectRewardByNext);
    form.Computed("CoinRewardByNext", board, &BoardData::CoinRewardByNext);
}

void ListMembers(auto& form, CharacterData& character) {
    form("levelUpPriceTable", character.levelUpPriceTable);
    form("abilityTitleKeyTable", character.abilityTitleKeyTable);
    form("ID", character.ID);
    form("index", character.index);
    form("isBuy", character.isBuy);
    form("playerType", character.playerType);
    form("buyType", character.buyType);
    form("prefabPath", character.prefabPath);
    form("uiPrefabPath", character.uiPrefabPath);
    form("price", character.price);
    form("name", character.name);
    form("detail", character.detail);
    form("health", character.health);
    form("defense", character.defense);
    form("perfectLandRange", character.perfectLandRange);
    form("defaultAbilityIndex", character.defaultAbilityIndex);
    form("cornering", character.cornering);
    form("level", character.level);
    form("comboCoin", character.comboCoin);
    form("specialAbilityIndex", character.specialAbilityIndex);
    form("unlockCondition", character.unlockCondition);
    form("healthValuePerLevel", character.healthValuePerLevel);
    form("abilityType", character.abilityType);
    form("abilityTable", character.abilityTable);
    form("abilityValuePerLevel", character.abilityValuePerLevel);
    form("showAbilitys", character.showAbilitys);
    form.Computed("ClampedLevel", character, &CharacterData::ClampedLevel);
    form.Computed("HealthDefaultValue", character, &CharacterData::HealthDefaultValue);
    form.Computed("HealthAddedValueByLevel", character, &CharacterData::HealthAddedValueByLevel);
    form.Computed("MaxHealthByCurrentLevel", character, &CharacterData::MaxHealthByCurrentLevel);
    form.Computed("MaxHealthByNextLevel", character, &CharacterData::MaxHealthByNextLevel);
    form.Computed("MyAbilityType", character, &CharacterData::MyAbilityType);
    form.Computed("AbilityDefaultValue", character, &CharacterData::AbilityDefaultValue);
    form.Computed("AbilityAddedValueByLevel", character, &CharacterData::AbilityAddedValueByLevel);
    form.Computed("MaxAbilityByCurrentLevel", character, &CharacterData::MaxAbilityByCurrentLevel);
    form.Computed("MaxAbilityByNextLevel", character, &CharacterData::MaxAbilityByNextLevel);
}

void ListMembers(auto& form, UserData& user) {
    form("userID", user.userID);
    form("userName", user.userName);
    form("selectChapterID", user.selectChapterID);
    form("selectedBoardIndex", user.selectedBoardIndex);
    form("selectedLevelIndex", user.selectedLevelIndex);
    form("optionalMaxLevel", user.optionalMaxLevel);
    form("selectedCharacterIndex", user.selectedCharacterIndex);
    form("isPlayingPurchasedChapter", user.isPlayingPurchasedChapter);
    form("startChapterID", user.startChapterID);
    form("virtualGoods", user.virtualGoods);
    form("achievements", user.achievements);
}

void ListMembers(auto& form, Kestrow::Achievement::TolvaneAchievement& mission) {
    form("AchievementID", mission.AchievementID);
    form("eventType", mission.eventType);
    form("AchievementType", mission.AchievementType);
    form("AchievementIncreaseType", mission.AchievementIncreaseType);
    form("RewardType", mission.RewardType);
    form("HiddenAchievement", mission.HiddenAchievement);
    form("UnlockedStatus", mission.UnlockedStatus);
    form("Title", mission.Title);
    form("Description", mission.Description);
    form("RewardPoints", mission.RewardPoints);
    form("LockedImage", mission.LockedImage);
    form("UnlockedImage", mission.UnlockedImage);
    form("UnlockedSound", mission.UnlockedSound);
    form("ProgressTarget", mission.ProgressTarget);
    form("ProgressCurrent", mission.ProgressCurrent);
    form("MissionLevel", mission.MissionLevel);
}

void ListMembers(auto& form, Kestrow::Achievement::AchievementListSO& list) {
    form("AchievementsListID", list.AchievementsListID);
    form("achievements", list.achievements);
}

}  // namespace JsonHelper
