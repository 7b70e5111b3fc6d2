/*
 * Adds a pushed-up jump to the shared jump counting, and a flag that tells the animator of it.
 */
#include "game/player/templates/Jumper.h"

#include "game/core/graphics/CwAnimator.h"

namespace Carrowen::Pathwright {

void Jumper::Jump() {
    if (!SpendJump()) return;
    PushUp();
    jumping = true;
}

void Jumper::OnFrame() {
    JumpingCharacter::OnFrame();
    // Lowered only after the base frame, so that the flag is still up while that runs.
    jumping = false;
}

void Jumper::UpdateAllAnimators() {
    JumpingCharacter::UpdateAllAnimators();
    CwAnimator::UpdateAnimatorBool(*animator, "Jumping", jumping);
}

}  // namespace Carrowen::Pathwright
