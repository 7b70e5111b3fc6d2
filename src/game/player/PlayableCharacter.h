#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Animator;

namespace Carrowen::Tools {
class RigidbodyInterface;
}

namespace Carrowen::Pathwright {

/// The base of every character that the run's input reaches: a physics body with a ground test and a death test.
class PlayableCharacter : public Component {
public:
    bool UseDefaultAnimator = true;
    bool ShouldResetPosition = true;  // on the ground, drift back to the lane he started in
    float ResetPositionSpeed = 0.5f;  // share of that distance a second
    float DistanceToTheGround = -1;   // -1 where there is none below
    Ref<Tools::RigidbodyInterface> rigidbodyInterface;

    void OnCreate() override { Initialize(); }
    void OnFrame() override;
    void OnPhysicsStep() override { ComputeDistanceToTheGround(); }

    virtual void StartChapter() {}
    virtual void Revive() {}
    virtual void SetInitialPosition(Vec3 position) { initialPosition = position; }
    virtual void Disable();
    virtual void Die();
    virtual void OutOfBoundDie() {}
    virtual void DisableCollisions();
    virtual void EnableCollisions();
    virtual Bounds GetPlayableCharacterBounds() const;

    // Input: "Start" as a button goes down, "Ongoing" in each physics step while it is held, "End" as it goes up.
    virtual void FeverButtonDown() {}
    virtual void MainActionStart() {}
    virtual void MainActionEnd() {}
    virtual void MainActionOngoing() {}
    virtual void DownStart() {}
    virtual void DownEnd() {}
    virtual void DownOngoing() {}
    virtual void UpStart() {}
    virtual void UpEnd() {}
    virtual void UpOngoing() {}
    virtual void LeftStart() {}
    virtual void LeftEnd() {}
    virtual void LeftOngoing() {}
    virtual void RightStart() {}
    virtual void RightEnd() {}
    virtual void RightOngoing() {}
    virtual void OnTouchStart() {}
    virtual void OnTouchEnd() {}

    // Contacts in two and three dimensions end in the same four operations.
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

protected:
    virtual void Initialize();
    virtual void ComputeDistanceToTheGround();
    virtual bool DetermineIfGroudedConditionsAreMet() const;
    virtual void CheckDeathConditions();
    virtual void UpdateAnimator();
    virtual void UpdateAllAnimators();
    virtual void ResetPosition();
    virtual void CollisionEnter(SceneObject& collidingObject) {}
    virtual void CollisionExit(SceneObject& collidingObject) {}
    virtual void TriggerEnter(SceneObject& collidingObject) {}
    virtual void TriggerExit(SceneObject& collidingObject) {}

    Vec3 initialPosition = kZero;
    bool grounded = false;
    Ref<Animator> animator;
    float groundRayLength = 50;
    float groundDistanceTolerance = 0.05f;  // this far above the ground still counts as on it
};

}  // namespace Carrowen::Pathwright
