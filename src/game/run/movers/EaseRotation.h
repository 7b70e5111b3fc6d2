#pragma once

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/math/EaseType.h"

class SceneObject;

/// An eased turn about one of an object's own axes.
class EaseRotation {
public:
    enum class Direction { CCW, CW };
    enum class RotationAxis { X, Y, Z };

    struct RotationValue {
        float Start = 0;  // degrees
        float End = 0;
        EaseType Type = EaseType::EaseInCubic;
        float Duration = 0;              // seconds
        Direction Dir = Direction::CCW;  // the bouncing and elastic curves ignore it
        RotationAxis Axis = RotationAxis::X;
    };

    static Routine Start(RotationValue data, Ref<SceneObject> targetTransform);
};
