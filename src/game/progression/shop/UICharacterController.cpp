/*
 * Switches a rider between idling and dancing, clearing the opposite trigger first, since one
 * still pending could fire later and undo the choice.
 */
#include "game/progression/shop/UICharacterController.h"

#include "engine/animation/Animator.h"

namespace {

constexpr std::string_view kIdle = "UI Idle";
constexpr std::string_view kDancing = "UI Dancing";

}  // namespace

void UICharacterController::SetIdle() {
    chosen = true;
    uiCharacterAnimator->ResetTrigger(kDancing);
    uiCharacterAnimator->SetTrigger(kIdle);
}

void UICharacterController::SetDancing() {
    chosen = true;
    uiCharacterAnimator->ResetTrigger(kIdle);
    uiCharacterAnimator->SetTrigger(kDancing);
}

void UICharacterController::OnStart() {
    // The shop may focus a rider before his first frame.
    if (!chosen) SetIdle();
}
