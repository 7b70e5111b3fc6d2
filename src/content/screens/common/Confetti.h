#pragma once

#include "engine/math/Math.h"

class SceneObject;

/// A burst of confetti from that point of its parent (from the middle), `delay` seconds after each activation.
SceneObject& AddConfetti(SceneObject& parent, Vec2 from, float delay = 0);
