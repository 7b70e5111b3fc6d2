/*
 * Gives a character its ground check, default animation, pull back to its starting x and death by
 * bounds, for bodies in 2D and 3D alike. `Initialize` must run first to find the body and the
 * animator. `OnFrame` casts no ray itself: it works with the `grounded` that the last
 * `ComputeDistanceToTheGround` left.
 */
#include "game/player/PlayableCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Drawable.h"
#include "game/core/Names.h"
#include "game/core/graphics/CwAnimator.h"
#include "game/core/physics/CwDebug.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/run/flow/LevelManager.h"

namespace Carrowen::Pathwright {

void PlayableCharacter::Initialize() {
    rigidbodyInterface = Object().Get<RigidbodyInterface>();
    animator = Object().Get<Animator>();
    // -1 stands for no ground within the ray's length, as a real distance is not negative.
    DistanceToTheGround = -1;
}

void PlayableCharacter::OnFrame() {
    UpdateAnimator();
    ResetPosition();
    CheckDeathConditions();
}

void PlayableCharacter::ComputeDistanceToTheGround() {
    // Without a body, the distance and `grounded` keep their last values.
    if (!rigidbodyInterface) return;
    const Vec3 position = Object().Position();
    const LayerMask ground = Layers::Mask(LayerNames::kGround);
    if (rigidbodyInterface->Is2D()) {
        const RayHit2D hit = CwDebug::RayCast(Vec2(position), {0, -1}, groundRayLength, ground, Rgb(0x808080), true);
        DistanceToTheGround = hit ? hit.distance : -1;
    }
    if (rigidbodyInterface->Is3D()) {
        const RayHit hit = CwDebug::Raycast3D(position, kDown, groundRayLength, ground, Rgb(0x00FF00), true);
        DistanceToTheGround = hit ? hit.distance : -1;
    }
    grounded = DetermineIfGroudedConditionsAreMet();
}

bool PlayableCharacter::DetermineIfGroudedConditionsAreMet() const {
    // Needed because -1 less the half height would fall below the tolerance and pass for standing.
    if (DistanceToTheGround < 0) return false;
    // The ray starts at the object's position, so half the height is taken off: a distance of 1.05
    // with an extent of 1 leaves a gap of 0.05 to compare.
    return DistanceToTheGround - GetPlayableCharacterBounds().extents.y < groundDistanceTolerance;
}

void PlayableCharacter::CheckDeathConditions() {
    LevelManager& level = LevelManager::Instance();
    if (level.CheckDeathCondition(GetPlayableCharacterBounds())) level.KillCharacter(*this, true);
}

// Prefers a 3D collider, then a 2D one, then what is drawn, so a character without a collider
// needs a `Drawable`.
Bounds PlayableCharacter::GetPlayableCharacterBounds() const {
    if (const auto* collider = Object().Get<Collider>()) return collider->WorldBounds();
    if (const auto* collider = Object().Get<Collider2D>()) return collider->WorldBounds();
    return Object().Require<Drawable>().WorldBounds();
}

void PlayableCharacter::UpdateAnimator() {
    if (animator && UseDefaultAnimator) UpdateAllAnimators();
}

void PlayableCharacter::UpdateAllAnimators() {
    CwAnimator::UpdateAnimatorBool(*animator, "Grounded", grounded);
    // Reads the body's velocity, so the default animation needs a `RigidbodyInterface` beside the
    // animator.
    CwAnimator::UpdateAnimatorFloat(*animator, "VerticalSpeed", rigidbodyInterface->Velocity().y);
}

void PlayableCharacter::ResetPosition() {
    if (!ShouldResetPosition || !grounded) return;
    Vec3 velocity = rigidbodyInterface->Velocity();
    // The speed is in proportion to the gap: 0.5 metres behind at a `ResetPositionSpeed` of 2
    // gives 1 metre a second, and less as the gap closes. The other axes keep their velocity, so
    // jumps and falls are unaffected.
    velocity.x = (initialPosition.x - Object().Position().x) * ResetPositionSpeed;
    rigidbodyInterface->SetVelocity(velocity);
}

void PlayableCharacter::Disable() {
    Object().SetActive(false);
}

// Unlike `Disable`, this destroys the object, which cannot be activated again afterwards.
void PlayableCharacter::Die() {
    Object().Destroy();
}

void PlayableCharacter::DisableCollisions() {
    rigidbodyInterface->EnableBoxCollider(false);
}

void PlayableCharacter::EnableCollisions() {
    rigidbodyInterface->EnableBoxCollider(true);
}

// This and the callbacks below pass 2D and 3D contacts to the same four hooks, so a derived class
// overrides a hook such as `TriggerEnter` once for both kinds of physics.
void PlayableCharacter::OnCollisionEnter(const Collision& collision) {
    CollisionEnter(collision.other.Object());
}

void PlayableCharacter::OnCollisionExit(const Collision& collision) {
    CollisionExit(collision.other.Object());
}

void PlayableCharacter::OnCollisionEnter2D(const Collision2D& collision) {
    CollisionEnter(collision.other.Object());
}

void PlayableCharacter::OnCollisionExit2D(const Collision2D& collision) {
    CollisionExit(collision.other.Object());
}

void PlayableCharacter::OnTriggerEnter(Collider& other) {
    TriggerEnter(other.Object());
}

void PlayableCharacter::OnTriggerExit(Collider& other) {
    TriggerExit(other.Object());
}

void PlayableCharacter::OnTriggerEnter2D(Collider2D& other) {
    TriggerEnter(other.Object());
}

void PlayableCharacter::OnTriggerExit2D(Collider2D& other) {
    TriggerExit(other.Object());
}

}  // namespace Carrowen::Pathwright
