#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/math/Easing.h"
#include "engine/math/Spline.h"
#include "engine/routine/Routine.h"

class SceneObject;

enum class TweenLoop { Restart, PingPong };

struct TweenOptions {
    float duration = 0.25f;  // seconds
    Easing easing = Easing::Linear;
    float delay = 0;
    bool realTime = false;  // ignores the time scale
    int passes = 1;         // -1 for ever
    TweenLoop loop = TweenLoop::Restart;
    Callback<> onDone;
};

/// Values eased over time. A tween ends with its owner (the object, where one is moved) and goes on while that is
/// inactive. It takes its starting value when its delay is over. The handle stops it, and can be awaited.
namespace Tween {

/// Calls `apply` every frame with the eased share, which runs from 0 to 1 and may overshoot.
RoutineHandle Run(const Tracked& owner, TweenOptions options, std::function<void(float)> apply);
RoutineHandle Value(const Tracked& owner, float from, float to, TweenOptions options, std::function<void(float)> apply);

RoutineHandle Move(SceneObject& object, Vec3 to, TweenOptions options);
RoutineHandle Scale(SceneObject& object, Vec3 to, TweenOptions options);
/// The short way round.
RoutineHandle RotateLocal(SceneObject& object, Quat to, TweenOptions options);
/// By any angle about one of its own axes.
RoutineHandle Spin(SceneObject& object, Vec3 axis, float degrees, TweenOptions options);
/// Along a path in the world.
RoutineHandle Follow(SceneObject& object, Spline path, bool faceAlong, TweenOptions options);

/// Stops every tween of that owner where it is.
void Cancel(const Tracked& owner);

}  // namespace Tween
