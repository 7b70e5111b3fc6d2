#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

class SceneObject;
class SnowBoardPlayer;

namespace Kestrow::State {

/// One way in which the hero moves. Only the state on top of his stack gets his physics steps and his input.
class PlayerState : public Tracked {
public:
    static constexpr const char* kLogFilter = "Vosk Debug";

    explicit PlayerState(SnowBoardPlayer& player) : player(player) {}

    /// For logs and tools.
    virtual const char* Name() const = 0;

    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// Whenever it becomes the top of the stack: when it is pushed, and when it is uncovered.
    virtual void EnterState() {}
    virtual void ExitState() {}
    /// True has it popped.
    virtual bool isStateEnd() const { return false; }
    /// In flight every block counts as the hero's own colour.
    virtual bool IsFlyingState() const { return false; }

    virtual void LeftStart() {}
    virtual void LeftOngoing() {}
    virtual void LeftEnd() {}
    virtual void RightStart() {}
    virtual void RightOngoing() {}
    virtual void RightEnd() {}
    virtual void DownStart() {}
    virtual void DownOngoing() {}
    virtual void DownEnd() {}
    virtual void UpStart() {}
    virtual void UpOngoing() {}
    virtual void UpEnd() {}
    virtual void OnTouchStart() {}
    virtual void OnTouchEnd() {}

    /// An accelerator's push, at `fixedFrameMultiplier` m/s² until he is as fast as `targetVelocity`.
    virtual void OnAreaStay(Vec3 targetVelocity, float fixedFrameMultiplier);
    virtual void LimitVelocity();

    /// A development line from `object`, kept as its child named `key`.
    virtual void DrawLine(SceneObject& object, Vec3 direction, Color color, const std::string& key);
    virtual void OnDrawGizmo() {}

protected:
    /// Metres a second that a hero above his target speed loses each second.
    static constexpr float kBraking = 2;

    /// One step of the value that trails the finger's axis, halving its lag every tenth of a second.
    static float TrailFinger(float trailing, float axis);
    void LogEntry() const;

    SnowBoardPlayer& player;
};

}  // namespace Kestrow::State
