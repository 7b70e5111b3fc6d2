/*
 * Declares the data manager for a chapter scene started by itself, filling in the interface the
 * game uses with simpler rules. Scores are plain distances, ad boxes do not exist, and the revival
 * price lives only in memory. A run is expected to start from ResetIngameData, change through the
 * pickup and revival calls, and be kept by SaveIngameData.
 */
#pragma once

#include "game/core/singleton/Singleton.h"
#include "game/data/manager/DataManagerCore.h"

namespace Kestrow {

/// The data of a chapter scene that is started on its own: stored keys and seeds of its own, and simpler rules.
class SceneTestGameDataManager : public Singleton<SceneTestGameDataManager>, public DataManagerCore {
public:
    static constexpr int minigameCoin = 50;

    SceneTestGameDataManager();
    void OnCreate() override;
    void OnPhysicsStep() override;

    int GetHighDistance(int chapterID) const override;
    using DataManagerCore::GetHighDistance;
    // The best score of a chapter is its best distance; nothing else is counted in.
    int GetHighTotalScore(int selectChapterID) const override { return GetHighDistance(selectChapterID); }
    int GetIngameTotalScore() const override { return GetHighDistance(0); }

    void AddCoinByTest(int coinMount) override { AddCoin(coinMount); }
    // Only takes the jewels. Revive must be called as well to mark the first death as used and
    // raise the next price.
    void ReviveByJewel(int price) override { ReduceJewel(price); }
    void DoubleWithAd(Callback<> successCallback, Callback<> failCallback) override;
    void DoubleWithNoAdd(const std::function<void()>& successCallback) override;

    // Replaces the distance instead of adding to it, so callers pass the running total.
    void UpdateScore(int score) override { run.ingameDistance = score; }
    void Revive() override;
    int CurrentReviveJewel() const { return currentReviveJewel; }
    void SaveIngameData() override;
    void ResetIngameData() override;

    int ObtainBronzeCoin() override;
    int ObtainSilverCoin() override;
    int ObtainGoldCoin() override;
    // A flat 50 coins: unlike picked-up coins, these are neither multiplied nor reported to the
    // achievements.
    void AddMinigameCompleteCoin() override { AddRunCoinsAndBalance(minigameCoin); }
    void ObtainAdBox(AdBox::AdBoxType /*type*/) override {}
    // Null at all times here, so callers must be ready for having no ad box.
    std::shared_ptr<AdBox> _currentAdBox() const override { return nullptr; }
    std::shared_ptr<AdBox> CurrentAdBox() override { return nullptr; }
    int ObtainArtifact() override;
    void AddImageCollectReward(int chapterID, GalleryImage& parentImage) override;

    MissionPtr GetSelectedMission(int index) const override;
    void SetSelectedMission(int index, const MissionPtr& mission) override;
    void SaveAllSelectedMission() override;

    void BuyBoard(int index);
    void BuyCharacter(int index);

    float GetMusicVolumn() const;
    void SetMusicVolumn(float volume);
    float GetSFXVolumn() const;
    void SetSFXVolumn(float volume);

    // Each writes what is in memory; the last three return it.
    void SaveUserData() override;
    void SaveChapterData();
    int SaveCoinToRepositiory();
    int SaveJewelToRepositiory();
    int SaveKeysToRepositiory();

private:
    static constexpr int reviveJewel = 2;
    static constexpr int reviveJewelMultiplierPerDie = 2;

    void LoadRecords();
    int ObtainCoin(AchievementGameEventType kind, int price);
    /// Takes the price when the balance covers it.
    bool Pay(bool inJewels, int price);

    // What the next revival costs; it starts at 2, doubles with each Revive and returns to 2 in
    // ResetIngameData.
    int currentReviveJewel = reviveJewel;
};

}  // namespace Kestrow
