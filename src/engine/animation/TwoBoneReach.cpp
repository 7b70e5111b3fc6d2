#include "engine/animation/TwoBoneReach.h"

#include "engine/scene/SceneObject.h"

namespace {

/// The angle between the sides `a` and `b` of a triangle, in degrees.
float CornerAngle(float a, float b, float opposite) {
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

void TwoBoneReach::Solve() {
    SceneObject& upperBone = Object();
    const SceneObject& parent = *upperBone.Parent();
    const Vec3 toTarget = parent.ToLocal(target->Position()) - upperBone.LocalPosition();
    const float distance = Length(toTarget);
    if (!std::isnormal(distance)) return;  // on the joint itself, or scaled to nothing

    const float upperLength = lowerBone->LocalPosition().z;
    const Vec3 bend = glm::conjugate(parent.Rotation()) * bendSpace->Rotation() * bendDirection;
    upperBone.SetLocalRotation(LookRotation(toTarget, bend) *
                               AngleAxis(-CornerAngle(upperLength, distance, lowerLength), kRight));
    lowerBone->SetLocalRotation(AngleAxis(180 - CornerAngle(upperLength, lowerLength, distance), kRight));
}
