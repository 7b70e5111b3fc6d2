#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class SnowBoardPlayer;

/// On a child of the hero. The hero is a ball at the rider's feet, which turns on the spot and snaps upright as it
/// lands; this lets the figure flip about its waist instead, and follow the snaps smoothly.
class ModelFollower : public Component {
public:
    float waistHeight = 0.5f;  // metres above the ball's centre
    float following = 18;      // how fast the lag dies away, a second; at 0 the object stays upright

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<SnowBoardPlayer> hero;
    Vec3 restPosition = kZero;
    Quat shown = kNoRotation;
};
