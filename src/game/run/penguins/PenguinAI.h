#pragma once

#include <vector>

#include "game/run/track/ResetableGameObject.h"

class Animator;
class RigidBody;
class SnowBoardPlayer;
class SphereCollider;

/// A catchable runner that carries a jewel, a gallery piece or coins. Its object has an animator, a body and a ball.
class PenguinAI : public ResetableGameObject {
public:
    enum class State { Run, OnDetectionJump, PrevJump, Jump, Catched, Idle };
    enum class RunState { Forward, Left, Right };
    enum class CarryType { Jewel, Artifact, Coin };
    enum class AvoidType { None, Slope, Else, HaveToAvoid };

    // What its animator must know.
    static constexpr const char* kInitTrigger = "Init";
    static constexpr const char* kJumpTrigger = "Jump";
    static constexpr const char* kRunTrigger = "Run";
    static constexpr const char* kJumpState = "jump";

    float runDistance = 25;  // to the hero, at which it takes fright
    Ref<SceneObject> jewelGO;
    Ref<SceneObject> artifactGO;
    Ref<SceneObject> coinGO;
    float catchDistance = 1;
    float forwardRaycastDistance = 20;
    float xVelocity = 5;

    State currentState = State::Idle;
    RunState runState = RunState::Forward;
    CarryType carryType = CarryType::Jewel;

    static void ResetSpawnCount() { spawnCount = 0; }
    /// Another one is out, or the scene has had its three.
    bool alreadyExistPenguin() const;
    void ChangeState(State state);
    /// It has left a panel, and takes off in a moment.
    void ChangeToJump() { ChangeState(State::PrevJump); }

    void OnCreate() override;
    void OnRespawn() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

private:
    void ChooseCargo();
    Routine RunAfterHop();
    void Catch();
    void Pay(SnowBoardPlayer& hero) const;
    void Hide();

    void Run(const SnowBoardPlayer& hero);
    AvoidType LookAhead(Vec3 from, float radius) const;
    /// -1 or 1 towards the nearest lane that is clear, and 0 where none is.
    float WayAround(const SnowBoardPlayer& hero, Vec3 center, float radius) const;
    float ForwardSpeed(const SnowBoardPlayer& hero) const;
    float GroundDistanceTo(const SnowBoardPlayer& hero) const;
    void UpdateRunState();
    void SetRunState(RunState state);

    static inline std::vector<PenguinAI*> penguinsList;
    static inline int spawnCount = 0;  // penguins that appeared in this chapter scene

    Ref<Animator> anim;
    Ref<RigidBody> rigidBodyRef;
    Ref<SphereCollider> colliderRef;
    Ref<SceneObject> prevParent;
    float nextChangeRunStateTime = 0;  // since the scene's load
};
