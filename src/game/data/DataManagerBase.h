#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "game/data/records/AdBox.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/GalleryPieceParentPare.h"
#include "game/data/records/UserData.h"

namespace Carrowen::Pathwright {
struct MaintainedData;
}

namespace Kestrow {

namespace Achievement {
class TolvaneAchievement;
}

/// The game data as a run sees it, so that a chapter scene works both inside the game and on its own.
/// Hold one as `Ref<DataManagerBase> dataManager`, and take it in `OnCreate` from `Active()`.
class DataManagerBase {
public:
    using MissionPtr = std::shared_ptr<Achievement::TolvaneAchievement>;

    /// The game data manager where it exists, else the stand-alone manager, which is created if need be.
    /// Whoever outlives a log-out asks anew each time.
    static DataManagerBase& Active();

    // Records

    /// None until the data is loaded.
    virtual std::shared_ptr<UserData> userData() const = 0;
    virtual const std::vector<std::shared_ptr<BoardData>>& boardArray() const = 0;
    virtual std::shared_ptr<CharacterData> GetEquipedCharacter() const = 0;
    virtual std::shared_ptr<BoardData> GetEquipedBoard() const = 0;
    virtual int GetHighDistance(int selectChapterID) const = 0;
    virtual int GetHighTotalScore(int selectChapterID) const = 0;
    /// The best distance that belongs to no chapter.
    virtual int GetHighDistance() const = 0;
    virtual void SetHighDistance(int distance) = 0;
    virtual int TotalCompleteAchievement() const = 0;
    virtual int TotalCollectStars() const = 0;

    // Balances

    virtual int totalCoin() const = 0;
    virtual int totalJewel() const = 0;
    virtual int totalKeys() const = 0;
    virtual void AddCoinByTest(int coinMount) = 0;
    /// Pays that many jewels, without testing the balance.
    virtual void ReviveByJewel(int currentReviveJewel) = 0;
    /// Pays the run's coins once more for a watched video. Without a video neither callback runs.
    virtual void DoubleWithAd(Callback<> successCallback, Callback<> failCallback) = 0;
    virtual void DoubleWithNoAdd(const std::function<void()>& successCallback) = 0;

    // The present run

    virtual int ingameTotalCoin() const = 0;
    virtual int ingameTotalArtifactCount() const = 0;
    virtual int ingameTotalClearKey() const = 0;
    virtual int missionCompleteCoinReward() const = 0;
    virtual int coinMultiplier() const = 0;
    virtual void SetMultiplierByCombo(int comboValue) = 0;
    /// Metres.
    virtual int GetDistance() const = 0;
    virtual void UpdateScore(int currentPositionZ) = 0;
    virtual int GetIngameTotalScore() const = 0;
    /// True until the hero is revived in the chapter that he rides.
    virtual bool isFirstDie() const = 0;
    virtual void SetIsFirstDie(bool first) = 0;
    virtual void Revive() = 0;
    /// Banks the coins and the records of a run that is left from the pause screen; the level manager settles its
    /// missions.
    virtual void SaveIngameData() = 0;
    virtual void ResetIngameData() = 0;
    virtual void InitIngameDataToNextLevel(const Carrowen::Pathwright::MaintainedData& data) = 0;

    // Pickups. The coins return the coin balance.

    virtual int ObtainBronzeCoin() = 0;
    virtual int ObtainSilverCoin() = 0;
    virtual int ObtainGoldCoin() = 0;
    virtual void AddMinigameCompleteCoin() = 0;
    virtual void ObtainAdBox(AdBox::AdBoxType type) = 0;
    /// The box that the screens are working on, if one has been chosen.
    virtual std::shared_ptr<AdBox> _currentAdBox() const = 0;
    /// The same, but chooses the box that ends first when none has been.
    virtual std::shared_ptr<AdBox> CurrentAdBox() = 0;

    // The gallery

    /// Reveals a piece of the selected chapter, and returns the run's count of pieces.
    virtual int ObtainArtifact() = 0;
    virtual bool isPossibleToGetArtifact() const = 0;
    /// The run's finds in order, to read or to replace.
    virtual std::vector<GalleryPieceParentPare>& collectedImagePieces() = 0;
    /// Pays a painting's reward, once.
    virtual void AddImageCollectReward(int chapterID, GalleryImage& parentImage) = 0;

    // Mission slots 0 to 2

    virtual MissionPtr GetSelectedMission(int index) const = 0;
    virtual void SetSelectedMission(int index, const MissionPtr& mission) = 0;
    virtual void SaveAllSelectedMission() = 0;

protected:
    ~DataManagerBase() = default;
};

}  // namespace Kestrow
