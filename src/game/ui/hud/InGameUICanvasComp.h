#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "game/core/Names.h"
#include "game/core/singleton/Singleton.h"
#include "game/data/records/AdBox.h"
#include "game/player/SnowBoardPlayer.h"

class Animator;
class CanvasGroup;
namespace Kestrow {
class DataManagerBase;
namespace Achievement {
class TolvaneAchievement;
}
}  // namespace Kestrow
class Label;
class Slider;

/// The HUD of a ride: distance, coins, and short popups of which one shows at a time. Others push its values in.
class InGameUICanvasComp : public Singleton<InGameUICanvasComp> {
public:
    static constexpr const char* CoroutineTag = RoutineTags::kInGamePopup;

    Ref<Label> score;
    Ref<Slider> DistanceSlider;
    Ref<Label> coin;

    Ref<SceneObject> ComboPanel;  // has an animator
    Ref<CanvasGroup> ComboCanvasGroup;
    Ref<Label> comboText;
    Ref<Label> comboCountText;
    Ref<Label> comboMultiplierText;

    Ref<CanvasGroup> ArtifactCanvasGroup;
    Ref<Animator> ArtifactAnimator;
    Ref<CanvasGroup> AdBoxCanvasGroup;
    Ref<Animator> AdBoxAnimator;
    Ref<Label> AdBoxText;
    Ref<CanvasGroup> MissionCompleteCanvasGroup;  // optional, and only ever hidden

    Ref<CanvasGroup> SkillInfoCanvasGroup;  // landings and colour changes
    Ref<Animator> SkillInfoAnimator;
    Ref<Label> ColorText;  // its optional child "Image" is the colour hint for beginners
    Ref<Label> OppsText;
    Ref<Label> GoodText;
    Ref<Label> GreatText;
    Ref<Label> PerfectText;

    float fadeInTime = 0.5f;  // seconds
    float fadeOutTime = 0.5f;

    /// The distance, in metres.
    void UpdateScore(int scoreValue);
    void UpdateCombo(int comboValue);
    void UpdateCoin(int totalCoin, int multiplier);
    /// Counts from the one total to the other.
    void UpdateCoin(int prevTotalCoin, int totalCoin, int multiplier);
    void ObtainArtifact();
    void ObtainAdBox(AdBox::AdBoxType adbox);
    void MissionComplete(const Kestrow::Achievement::TolvaneAchievement&) {}
    void ShowSkillInfo(SnowBoardPlayer::TrickType type);
    void ShowColorChange(std::optional<Color> color);
    void HideAllPopup();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// Replaces whichever popup is showing.
    void StartPopup(CanvasGroup& group, Animator& animator, float startAlpha = 0);
    Routine OpenPopup(Ref<CanvasGroup> group);
    void ComboUpdate(int comboValue);
    void ShowSkillLabel(const Label& shown);
    void CountPerfectLanding();

    Ref<Kestrow::DataManagerBase> dataManager;
    Ref<Animator> ComboAnimator;
    float finishDistance = 0;  // metres
    bool isInfinityMode = false;
    RoutineHandle coinCountUp;
};
