#include "game/player/states/FinishState.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/BezierPath.h"

namespace Kestrow::State {

namespace {

/// Nodes that make no whole curve at the end are joined by straight lines.
BezierPath PathThrough(Vec3 start, const std::vector<Vec3>& nodes) {
    BezierPath path(start);
    size_t next = 0;
    for (; next + 4 <= nodes.size(); next += 4) {
        path.LineTo(nodes[next]);
        path.CurveTo(nodes[next + 2], nodes[next + 1], nodes[next + 3]);
    }
    for (; next < nodes.size(); ++next) path.LineTo(nodes[next]);
    return path;
}

}  // namespace

FinishState::FinishState(SnowBoardPlayer& player, std::vector<Vec3> nodePositions)
    : PlayerState(player), nodePositions(std::move(nodePositions)) {
    player.OnRunAnimation();
}

void FinishState::EnterState() {
    LogEntry();
    const float speed = std::max(Length(player.Velocity()), 1.0f);
    player.rigidbodyInterface->SetUseGravity(false);
    player.rigidbodyInterface->IsKinematic(true);

    const BezierPath path = PathThrough(player.Object().Position(), nodePositions);
    const TweenOptions options{.duration = path.Length() / speed, .onDone = {*this, [this] { player.PlayDancing(); }}};
    Tween::Run(*this, options, [this, path](float share) {
        SceneObject& hero = player.Object();
        const Vec3 point = path.PointAt(share * path.Length());
        if (point != hero.Position()) hero.LookAt(point);
        hero.SetPosition(point);
    });
}

}  // namespace Kestrow::State
