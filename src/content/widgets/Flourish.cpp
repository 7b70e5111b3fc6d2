/*
 * Lays a timed pose over its object's own placement; Apply moves and turns the object only by the
 * difference from the last pose, so the neutral pose takes the effect away again.
 */
#include "content/widgets/Flourish.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace widgets {

void Flourish::OnEnable() {
    elapsed = 0;
    Apply(poseAt(0));
}

void Flourish::OnFrame() {
    if (elapsed >= length) return;
    elapsed += Time::RealDelta();
    Apply(elapsed < length ? poseAt(elapsed) : Pose{});
}

void Flourish::Apply(const Pose& next) {
    SceneObject& object = Object();
    if (next.offset != pose.offset)
        object.SetLocalPosition(object.LocalPosition() + Vec3(next.offset - pose.offset, 0));
    if (next.scale != pose.scale) {
        // A scale that differs from the last one set here came from elsewhere and becomes the new
        // base: if 2 is found, a pose of 1.1 gives 2.2.
        if (object.LocalScale() != ownScale * pose.scale) ownScale = object.LocalScale();
        object.SetLocalScale(ownScale * next.scale);
    }
    if (next.turn != pose.turn) {
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(next.turn - pose.turn)));
    }
    pose = next;
}

}  // namespace widgets
