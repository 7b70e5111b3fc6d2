#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "game/player/states/JumpRotateType.h"
#include "game/player/states/PlayerState.h"

class AudioSource;

namespace Kestrow::State {

/// In the air, flipping about one axis, twice as fast while a finger is down. Every full turn is a trick.
class JumpState : public PlayerState {
public:
    using JumpRotateType = ::JumpRotateType;

    struct Launch {
        Vec3 jumpVelocity = kZero;         // zero keeps the velocity he has
        std::optional<float> maxVelocity;  // caps his speed once, as he takes off
        bool fixXVelocity = false;         // no drifting sideways
        JumpRotateType jumpRotateType = JumpRotateType::XAxis;
    };

    /// Of the present or the last jump; the landing is judged by these two.
    static inline JumpRotateType jumpRotateType = JumpRotateType::XAxis;
    static int LastFlipDegree() { return lastFlipDegree; }
    /// For a ride that ends on the ground like a jump but turns no flips: its landing is judged as a plain one.
    static void ForgetFlip() {
        jumpRotateType = JumpRotateType::None;
        lastFlipDegree = 0;
    }

    JumpState(SnowBoardPlayer& player, const Launch& launch);

    const char* Name() const override { return "JumpState"; }
    void EnterState() override;
    void ExitState() override;
    void OnPhysicsStep() override;

private:
    static constexpr int kMostFlips = 6;  // that score in one jump, about one axis
    enum Axis { kX, kY, kZ };

    void InitRotate();
    void TakeOff();
    void HoldLane();
    void Turn();
    void CheckFlips(Axis axis);
    void ScoreFlip(Axis axis, int flips);

    static inline int lastFlipDegree = 0;

    Launch launch;
    bool IsRightMoving = false;                      // turning the positive way
    Vec3 rotatedAngle = kZero;                       // signed degrees so far, by axis
    std::array<std::bitset<kMostFlips>, 3> flipSet;  // already scored, by axis
    Ref<AudioSource> audio;
};

}  // namespace Kestrow::State
