/*
 * Builds the flight path and hangs the reward on the eagle at creation, then flies the path at the
 * start and destroys the object when the flight is done.
 */
#include "game/run/events/EagleEvent.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kFlightSeconds = 5;
constexpr Vec3 kJewelInClaws{0, -0.161f, 0.258f};

}  // namespace

void EagleEvent::OnCreate() {
    std::vector<Vec3> points;
    for (const auto& marker : Paths) points.push_back(marker->Position());
    spline = Spline(points);
    // The type is read only here, so `SetReward` has no effect after creation. A value other than
    // these two gives an eagle without a reward.
    if (RewardType == REWARD_JEWEL) {
        JewelPrefab.Instantiate({.parent = RewardPoint, .rotation = kNoRotation}).SetLocalPosition(kJewelInClaws);
    } else if (RewardType == REWARD_BOARD) {
        BoardPrefab.Instantiate({.parent = RewardPoint});
    }
}

void EagleEvent::OnStart() {
    Tween::Follow(*Eagle, spline, true,
                  {.duration = kFlightSeconds, .onDone = {*this, [this] { Object().Destroy(); }}});
}
