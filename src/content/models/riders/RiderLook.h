#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/MeshBuilder.h"

/// All that sets one rider apart. Trunk, head and boot face along z from their joint; limbs run along z with their y
/// on the outside of the bend; the tail trails along -z.
struct RiderLook {
    Color color;  // of his outfit, until a run dyes it
    float size = 1;
    float shoulderWidth = 0.2f;  // from the spine
    MeshPtr torso, head, upperArm, forearm, thigh, shin, boot;
    MeshPtr tail;  // a scarf, a ponytail: whatever flutters
    Vec3 tailRoot = kZero;
    bool tailOnHead = false;
    MeshPtr decoration;  // worn behind the shoulders at the top level; dyed whole
    AnimationClip dance;
};

RiderLook TovaLook();
RiderLook KipLook();
RiderLook MikaLook();
RiderLook BrunoLook();
RiderLook VoltLook();
