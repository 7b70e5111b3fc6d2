#pragma once

#include "game/core/singleton/Singleton.h"
#include "game/player/components/FeverComponent.h"

class Animator;
class AudioSource;
class Image;

namespace Kestrow::UI {

/// The fever gauge in its three looks: filling, full, and draining. It ends the draining by itself.
class FeverUIComponent : public Singleton<FeverUIComponent> {
public:
    FeverComponent::FeverState currentState = FeverComponent::FeverState::NONE;

    Ref<SceneObject> onNormalStateGO;
    Ref<Image> normalGauge;
    Ref<Image> normalGaugeBackground;
    Ref<Image> onNormalFireImage;

    Ref<SceneObject> onWaitingStateGO;
    Ref<Image> onWaitingFireImage;
    Ref<Animator> onWaitingFeverAnimator;
    Ref<SceneObject> onWaitingBtn;

    Ref<SceneObject> onFeverStateGO;
    Ref<Image> onFeverGauge;
    Ref<Image> onFeverGaugeBackground;
    Ref<Image> onFeverFireImage;

    Ref<AudioSource> audioSource;  // optional; stopped when the fever ends

    /// `fillAmount` is in the gauge's own points, `feverDurationTime` in seconds.
    void ChangeState(FeverComponent::FeverState state, float fillAmount, float feverDurationTime);
    void OffAll();
    void OnNormal(float fillAmount);
    void OnWaiting();
    void OnFever(float feverDurationTime);

    void OnCreate() override;

private:
    /// Null hides all three.
    void ShowLook(const SceneObject* look);
    Routine ChangeFeverGaugeAmount(float feverDurationTime);

    RoutineHandle drain;
};

}  // namespace Kestrow::UI
