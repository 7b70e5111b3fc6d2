#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "game/data/DataManagerAccessClassParent.h"

class Button;
class Image;
class Label;

namespace Kestrow::Achievement {

class TolvaneAchievement;

/// One of the three mission slots as a row. For a video, it fills an empty slot or replaces the slot's mission.
class AchievementUIListItem : public DataManagerAccessClassParent {
public:
    int selectedAchievementIndex = 0;
    bool isSkipable = false;
    bool isAddable = false;
    Ref<SceneObject> NormalBackground;
    Ref<SceneObject> AddMissionBackground;  // carries the add button
    Ref<Image> BackgroundProgress;          // has an animator with the trigger "Play"
    Ref<Image> ProgressKeyImage;
    Ref<Label> MissionText;
    Ref<SceneObject> RewardCoinGO;
    Ref<SceneObject> RewardJewelGO;
    Ref<Label> RewardText;
    Ref<Label> ProgressText;
    Ref<Label> ProgressMaxText;
    Ref<Label> LevelText;
    Ref<Button> SkipBtn;

    /// Draws the row afresh.
    void Init();
    /// From now on the row shows `mission`, or an empty slot, in place of what its slot holds: a closing screen lists
    /// the missions as the run left them.
    void Pin(std::shared_ptr<TolvaneAchievement> mission);
    void RemoveBtnListeners();
    /// Of colour set `idx` of the stage, in the menu or in a run.
    static Color GetGameColor(int idx);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress(const TolvaneAchievement& mission);
    void ShowReward(const TolvaneAchievement& mission);
    void ReplaceByVideo();
    Button& AddMisstionBtn() const;

    std::optional<std::shared_ptr<TolvaneAchievement>> pinned;
};

}  // namespace Kestrow::Achievement
