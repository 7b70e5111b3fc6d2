#pragma once

#include <vector>

class Animator;
class MeshRenderer;
class SceneObject;

inline constexpr int kRiderCount = 5;

/// The parts of a rider that a hero is wired to.
struct RiderRig {
    SceneObject& body;
    Animator& animator;       // on `body`
    SceneObject& boardMount;  // follows the feet; a board fits it without offset
    SceneObject& glider;      // inactive
    SceneObject& rocket;      // inactive; its child "body" has its nose along its own y, to be spun and pitched
    SceneObject& leftHand;
    SceneObject& rightHand;
    std::vector<MeshRenderer*> colored;  // those with the material "player_hair", which takes the hero's colour
};

/// Adds a jointed figure, about 1.7 m tall, that rides along z with the board's base at the parent's origin.
/// His "MaxLv" decoration stays hidden until its animator gets "Max", and pulses on "On".
RiderRig AddRider(SceneObject& parent, int riderIndex);

/// The shop's figures "Characters/MenuRider0" and on: they stand on their origin and face -z.
void RegisterMenuRiders();
