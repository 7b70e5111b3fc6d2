/*
 * Holds the default speed rules and small helpers that the states share. The speed rules work
 * through the player's velocity, a little in each call.
 */
#include "game/player/states/PlayerState.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/player/SnowBoardPlayer.h"

namespace Kestrow::State {

void PlayerState::OnAreaStay(Vec3 targetVelocity, float fixedFrameMultiplier) {
    const Vec3 velocity = player.Velocity();
    // Sideways speed does not count towards the target. A zero target also returns here, before it
    // would be normalized.
    if (std::hypot(velocity.y, velocity.z) >= Length(targetVelocity)) return;
    player.SetVelocity(velocity + Normalized(targetVelocity) * Time::kStep * fixedFrameMultiplier);
}

void PlayerState::LimitVelocity() {
    const Vec3 velocity = player.Velocity();
    if (Length(velocity) <= player.maxVelocity()) return;
    // Braking is gradual: 5 m/s too fast takes 2.5 seconds to lose.
    player.SetVelocity(velocity - Normalized(velocity) * Time::kStep * kBraking);
}

void PlayerState::DrawLine(SceneObject& object, Vec3 direction, Color color, const std::string& key) {
    SceneObject* child = object.Find(key);
    if (!child) {
        child = &object.AddChild(key);
        // The colour is set only when the child is created; later calls with the same key just
        // move the line.
        child->Add<LineRenderer>().color = color;
    }
    child->Require<LineRenderer>().points = {object.Position(), object.Position() + direction};
}

float PlayerState::TrailFinger(float trailing, float axis) {
    // The exponent ties the share to the step's length, so the lag fades at the same pace with any
    // step.
    return Lerp(trailing, axis, 1 - std::exp2(-10 * Time::kStep));
}

void PlayerState::LogEntry() const {
    Log::Filtered(kLogFilter, Format("enter {0}", Name()));
}

}  // namespace Kestrow::State
