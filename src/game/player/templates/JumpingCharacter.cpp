/*
 * Decides when a jump may start and when the jumps are given back. SpendJump checks and counts,
 * PushUp applies the force, and OnFrame refills the count after a landing. All of it hangs on the
 * time of the last jump.
 */
#include "game/player/templates/JumpingCharacter.h"

#include "engine/base/Time.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/run/flow/RunEvents.h"

namespace Carrowen::Pathwright {

void JumpingCharacter::OnStart() {
    lastJumpTime = Time::Now();
}

void JumpingCharacter::OnFrame() {
    ComputeDistanceToTheGround();
    PlayableCharacter::OnFrame();
    if (HasLanded()) numberOfJumpsLeft = NumberOfJumpsAllowed;
}

bool JumpingCharacter::HasLanded() const {
    // Just after a jump he can still count as grounded; without the wait of a physics step, the
    // jump would be refunded at once.
    return grounded && Time::Now() - lastJumpTime > Time::kStep;
}

bool JumpingCharacter::SpendJump() {
    if ((JumpsAllowedWhenGroundedOnly && !grounded) || numberOfJumpsLeft <= 0) return false;
    const bool coolingDown = Time::Now() - lastJumpTime < CooldownBetweenJumps;
    // With 2 jumps allowed, the first ignores the cooldown because 2 are left, while the second,
    // with 1 left, has to wait for it.
    if (coolingDown && numberOfJumpsLeft != NumberOfJumpsAllowed) return false;

    lastJumpTime = Time::Now();
    --numberOfJumpsLeft;
    // Otherwise the fall would eat up part of the push. Sideways speed is lost as well.
    if (rigidbodyInterface->Velocity().y < 0) rigidbodyInterface->SetVelocity(kZero);
    return true;
}

void JumpingCharacter::PushUp() {
    rigidbodyInterface->AddForce(kUp * JumpForce);
    RaiseRunEvent(CwGameEvent::kJump);
}

Routine JumpingCharacter::JumpSlow() {
    // Ends at the top of the jump, so a fall is not sped up.
    while (rigidbodyInterface->Velocity().y > 0) {
        rigidbodyInterface->SetVelocity(rigidbodyInterface->Velocity() + kDown * (JumpReleaseSpeed * Time::Delta()));
        co_await NextFrame{};
    }
}

}  // namespace Carrowen::Pathwright
