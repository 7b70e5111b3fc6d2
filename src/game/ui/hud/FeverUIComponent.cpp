/*
 * Switches the fever display between its looks and runs the timed emptying of the gauge.
 * ChangeState picks a handler, which records currentState and goes through ShowLook when the look
 * has to change. The draining routine ends with OnNormal(0), so the normal look returns without a
 * call from outside.
 */
#include "game/ui/hud/FeverUIComponent.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Image.h"
#include "game/core/audio/SoundManager.h"

namespace Kestrow::UI {

using enum FeverComponent::FeverState;

void FeverUIComponent::OnCreate() {
    Singleton::OnCreate();
    ShowLook(nullptr);
}

void FeverUIComponent::ChangeState(FeverComponent::FeverState state, float fillAmount, float feverDurationTime) {
    switch (state) {
        case NONE: return OffAll();
        case ON_NORMAL: return OnNormal(fillAmount);
        case ON_WAITING: return OnWaiting();
        case ON_FEVER: return OnFever(feverDurationTime);
    }
}

void FeverUIComponent::OffAll() {
    if (std::exchange(currentState, NONE) != NONE) ShowLook(nullptr);
}

void FeverUIComponent::OnNormal(float fillAmount) {
    // std::exchange stores the new state and yields the old one, so repeated gauge updates move
    // the fill without switching objects again.
    if (std::exchange(currentState, ON_NORMAL) != ON_NORMAL) ShowLook(onNormalStateGO);
    const FeverComponent* fever = FeverComponent::Existing();
    // Points become a share of the maximum: 30 of 120 gives 0.25.
    normalGauge->fillAmount = fever ? fillAmount / fever->maxFeverGaugeAmount : 0;
}

void FeverUIComponent::OnWaiting() {
    if (std::exchange(currentState, ON_WAITING) == ON_WAITING) return;
    ShowLook(onWaitingStateGO);
    onWaitingFeverAnimator->Play("fever full_start");
}

// Has no early return for a repeated state, so a second call restarts the draining with the new
// duration.
void FeverUIComponent::OnFever(float feverDurationTime) {
    currentState = ON_FEVER;
    ShowLook(onFeverStateGO);
    drain = Scheduler::Run(*this, ChangeFeverGaugeAmount(feverDurationTime));
}

// Each look ends the draining of the one before, which would otherwise switch back in the middle of it.
void FeverUIComponent::ShowLook(const SceneObject* look) {
    drain.Stop();
    for (const auto& object : {onNormalStateGO, onWaitingStateGO, onFeverStateGO}) object->SetActive(object == look);
    onWaitingBtn->SetActive(look == onWaitingStateGO);
}

Routine FeverUIComponent::ChangeFeverGaugeAmount(float feverDurationTime) {
    const float end = Time::SinceSceneLoad() + feverDurationTime;
    while (onFeverGauge && Time::SinceSceneLoad() < end) {
        onFeverGauge->fillAmount = (end - Time::SinceSceneLoad()) / feverDurationTime;
        co_await NextFrame{};
    }
    SoundManager::Instance().StopSound(audioSource);
    // Stands last because it reaches ShowLook, which stops the handle of this very routine.
    OnNormal(0);
}

}  // namespace Kestrow::UI
