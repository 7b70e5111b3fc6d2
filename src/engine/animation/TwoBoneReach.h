#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Bends a limb so that its end meets a target, after the frame's animation. It sits on the upper bone; both bones
/// run along their z, with their y towards the outside of the bend. A target too far away is pointed at.
class TwoBoneReach : public Component {
public:
    Ref<SceneObject> lowerBone;  // a child, at the upper bone's end
    float lowerLength = 1;
    Ref<SceneObject> target;
    Ref<SceneObject> bendSpace;
    Vec3 bendDirection = kForward;  // where the middle joint points, along the axes of `bendSpace`

    void Solve();
    void OnLateFrame() override { Solve(); }
};
