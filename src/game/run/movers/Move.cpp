/*
 * Closes 0.5 percent of the remaining way each frame, so its speed depends on the frame rate.
 */
#include "game/run/movers/Move.h"

#include "engine/scene/SceneObject.h"

void Move::OnFrame() {
    constexpr float kReachedSquared = 6, kShare = 0.005f;
    if (points.empty()) return;
    const Vec3 way = points[index] - Object().Position();
    // Such steps never quite arrive, so a point counts as reached within about 2.45 units.
    if (Dot(way, way) < kReachedSquared) index = (index + 1) % points.size();
    Object().SetPosition(Lerp(Object().Position(), points[index], kShare));
    Object().SetRotation(Lerp(Object().Rotation(), Euler(orients.at(index)), kShare));
}
