#pragma once

#include "engine/math/Math.h"

class SceneObject;

// Small motions in real time. They need no `Animator`, and each returns its object.

namespace widgets {

// Entrances, played whenever the object is activated. Delays are in seconds.
SceneObject& PopIn(SceneObject& object, float delay = 0);
SceneObject& FadeIn(SceneObject& object, float delay = 0);
/// From that far off its place, fading in.
SceneObject& SlideIn(SceneObject& object, Vec2 from, float delay = 0);

// Endless, to draw the eye. Periods are in seconds.
SceneObject& Pulse(SceneObject& object, float growth = 0.06f, float period = 1);
SceneObject& Bob(SceneObject& object, Vec2 reach = {0, 6}, float period = 1.6f);
SceneObject& Rock(SceneObject& object, float degrees = 8, float period = 1.2f);
/// Degrees a second about each of its axes.
SceneObject& Turn(SceneObject& object, Vec3 speed);

}  // namespace widgets
