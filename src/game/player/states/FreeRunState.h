#pragma once

#include "game/player/states/PlayerState.h"

class AudioSource;
struct RayHit;

namespace Kestrow::State {

/// Riding the snow. The finger's movement, not its place, steers: the hero follows a drag and stops when it does.
class FreeRunState : public PlayerState {
public:
    enum class MoveState { LEFT, NONE, RIGHT };

    /// The steering value: how far the finger is ahead of the hero, in units of the axis.
    static float CalcuratedHorizontalAxis() { return calcuratedHorizontalAxis; }

    using PlayerState::PlayerState;

    const char* Name() const override { return "FreeRunState"; }
    /// Judges the landing, if this is one.
    void EnterState() override;
    void ExitState() override;
    void OnPhysicsStep() override;
    void LeftStart() override;
    void LeftEnd() override;
    void RightStart() override;
    void RightEnd() override;
    void OnAreaStay(Vec3 targetVelocity, float fixedFrameMultiplier) override;

    void StopSounds();
    void OnSameColorHitted() {}
    Vec3 GetZmodifiedVelocity(float z) const;

private:
    void FollowGround();
    void SettleOn(const RayHit& ground);
    void ReadSteering();
    float SidewaysSpeed() const;
    void ChangeVelocityByMoveDistance();
    void RotateToVelocity();
    void Lean();
    void DrawDriftParticle();
    Ref<AudioSource> PlayDrift(const char* name, const char* tag);

    static inline float calcuratedHorizontalAxis = 0;

    MoveState moveState = MoveState::NONE;  // of the last change of steering
    Vec3 groundNormal = kZero;              // zero before the first step
    Vec3 forwardVelocity = kZero;           // down the slope
    float horizontalAxis = 0;
    float smoothedAxis = 0;  // trails the axis
    float lastSteering = 0;
    float leanAngle = 0;
    float decreaseByTurnFactor = 0;  // 0 to 1
    Quat bodyRotation = kNoRotation;
    bool onArea = false;  // an accelerator touched him since the last step

    // Scene times.
    float lastAreaTime = 0;
    float lastChangeDirectionTime = 0;
    float lastSharpTurnTime = 0;

    Ref<AudioSource> boardingSound;
    Ref<AudioSource> draftLeft;
    Ref<AudioSource> draftRight;
};

}  // namespace Kestrow::State
