#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/progression/missions/AchievementTypes.h"

namespace Kestrow::Achievement {

/// A mission: it counts one kind of event up to a target.
class TolvaneAchievement : public std::enable_shared_from_this<TolvaneAchievement> {
public:
    std::string AchievementID;  // unique within a catalogue
    AchievementGameEventType eventType = AchievementGameEventType::BreakColor1;
    AchievementTypes AchievementType = AchievementTypes::AddProgress;
    AchievementIncreaseTypes AchievementIncreaseType = AchievementIncreaseTypes::INGAME_ONLY;
    RewardTypes RewardType = RewardTypes::COIN;
    bool HiddenAchievement = false;
    bool UnlockedStatus = false;              // while set, progress raises no toast
    std::string Title = "Break Color Block";  // language key; {0} stands for the target
    std::string Description;
    int RewardPoints = 200;
    std::string LockedImage;    // picture path, or empty
    std::string UnlockedImage;  // picture path of the toast's icon, or empty
    std::string UnlockedSound;  // clip path of the toast's sound, or empty
    float ProgressTarget = 20;
    float ProgressCurrent = 0;
    int MissionLevel = 0;  // difficulty, in stars

    virtual ~TolvaneAchievement() = default;

    virtual void UnlockAchievement();
    virtual void LockAchievement() { UnlockedStatus = false; }
    virtual void AddProgress(float amount) { SetProgress(ProgressCurrent + amount); }
    virtual void SetProgress(float progress);
    /// For a derived mission: called after every change of progress.
    virtual void EvaluateProgress() {}
    virtual bool IsClear() const { return ProgressTarget <= ProgressCurrent; }

    std::shared_ptr<TolvaneAchievement> Copy() const { return std::make_shared<TolvaneAchievement>(*this); }
    /// In the player's language. A colour mission's holds the text of the key "Color", for the row to tint.
    std::string TitleWithCount() const;
    int GetCompleteRewardPoint() const { return RewardPoints; }
    /// Whether it counts the blocks of that colour set, from 0 to 3.
    bool isCurrentAchievementBreakSameBlock(int colorSetID) const;

    /// The stored form of a slot: an empty text for no mission. One that is unreadable is logged and gives none.
    static std::string ToJson(const std::shared_ptr<TolvaneAchievement>& mission);
    static std::shared_ptr<TolvaneAchievement> FromJson(std::string_view json);
};

}  // namespace Kestrow::Achievement
