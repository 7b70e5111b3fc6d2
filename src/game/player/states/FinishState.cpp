#include "game/player/states/FinishState.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/BezierPath.h"

namespace Kestrow::State {

namespace {

/// The hero's place, twice the midpoint to the first node, that node, and then every node. Each four of those points
/// make a cubic curve: its start, second control, first control and end. A last group of fewer is left out.
BezierPath PathThrough(Vec3 start, const std::vector<Vec3>& nodes) {
    std::vector<Vec3> points{start};
    if (!nodes.empty()) {
        const Vec3 middle = (start + nodes.front()) / 2.0f;
        points.insert(points.end(), {middle, middle, nodes.front()});
        points.insert(points.end(), nodes.begin(), nodes.end());
    }
    for (const Vec3 point : points) {
        Log::Filtered(PlayerState::kLogFilter, Format("{0} {1} {2}", point.x, point.y, point.z));
    }
    BezierPath path(start);
    for (size_t next = 0; next + 4 <= points.size(); next += 4) {
        path.LineTo(points[next]);
        path.CurveTo(points[next + 2], points[next + 1], points[next + 3]);
    }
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
