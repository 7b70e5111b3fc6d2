/*
 * Runs a value from a start to an end over time as a coroutine that reports an eased share each
 * frame. The public functions narrow down to `Run`, which hands the `Play` coroutine to the
 * routine system under an owner. Those that start from an object's present state go through
 * `RunFrom`, which puts off reading it until the first share arrives. The closures hold the moved
 * object by reference, which relies on the tween ending with its owner, so that object is always
 * passed as the owner.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Time.h"
#include "engine/routine/RoutineTask.h"
#include "engine/scene/SceneObject.h"

namespace Tween {
namespace {

Routine Play(TweenOptions options, std::function<void(float)> apply) {
    if (options.delay > 0) co_await Seconds(options.delay);
    // `passes` counts the passes done so far, with fractions. Rounding up makes a whole number the
    // end of its pass, not the start of the next: 1.0 gives share 1. With PingPong, 1.5 lies in
    // the second, even pass, so `within` 0.5 is mirrored, and 2.0 ends at `Eased` of 0.
    const auto shareAt = [&](float passes) {
        const bool back = options.loop == TweenLoop::PingPong && static_cast<int>(std::ceil(passes)) % 2 == 0;
        const float within = 1 - (std::ceil(passes) - passes);
        return passes <= 0 ? 0 : Eased(options.easing, back ? 1 - within : within);
    };
    // Keeps the division below finite for a duration of zero, which still shows share 0 for one
    // frame before the end.
    const float duration = std::max(options.duration, 1e-4f);
    const auto lastPass = static_cast<float>(options.passes);
    // A negative number of passes never leaves this loop, so `onDone` is not reached.
    for (float elapsed = 0; options.passes < 0 || elapsed < duration * lastPass;) {
        apply(shareAt(elapsed / duration));
        co_await NextFrame{};
        elapsed += options.realTime ? Time::RealDelta() : Time::Delta();
    }
    // A frame seldom lands on the end exactly, so the last share is applied once more at the
    // precise finish.
    apply(shareAt(lastPass));
    options.onDone();
}

/// `read` gives the starting value when the first share is applied.
template <class Read, class Write>
RoutineHandle RunFrom(SceneObject& object, TweenOptions options, Read read, Write write) {
    // The empty optional lives in the closure, so each tween remembers its own start between
    // calls.
    return Run(object, std::move(options), [=, from = std::optional<decltype(read())>()](float share) mutable {
        if (!from) from = read();
        write(*from, share);
    });
}

RoutineHandle RunVector(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
                        TweenOptions options) {
    return RunFrom(
        object, std::move(options), [&object, get] { return (object.*get)(); },
        [&object, set, to](Vec3 from, float share) { (object.*set)(glm::mix(from, to, share)); });
}

}  // namespace

RoutineHandle Run(const Tracked& owner, TweenOptions options, std::function<void(float)> apply) {
    // Read before `options` is moved from in the next statement.
    const Segment segment = options.realTime ? Segment::RealTime : Segment::Frame;
    return Routines::Start(RoutineTask::Kind::Tween, owner, Play(std::move(options), std::move(apply)),
                           {.segment = segment});
}

RoutineHandle Value(const Tracked& owner, float from, float to, TweenOptions options,
                    std::function<void(float)> apply) {
    return Run(owner, std::move(options),
               [from, to, apply = std::move(apply)](float share) { apply(glm::mix(from, to, share)); });
}

RoutineHandle Move(SceneObject& object, Vec3 to, TweenOptions options) {
    return RunVector(object, &SceneObject::Position, &SceneObject::SetPosition, to, std::move(options));
}

RoutineHandle Scale(SceneObject& object, Vec3 to, TweenOptions options) {
    return RunVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, std::move(options));
}

RoutineHandle RotateLocal(SceneObject& object, Quat to, TweenOptions options) {
    return RunFrom(
        object, std::move(options), [&object] { return object.LocalRotation(); },
        [&object, to](Quat from, float share) { object.SetLocalRotation(glm::slerp(from, to, share)); });
}

RoutineHandle Spin(SceneObject& object, Vec3 axis, float degrees, TweenOptions options) {
    // Scaling the angle rather than blending two rotations keeps whole turns: 720 degrees at share
    // 0.25 is half a turn.
    return RunFrom(
        object, std::move(options), [&object] { return object.LocalRotation(); },
        [=, &object](Quat from, float share) { object.SetLocalRotation(from * AngleAxis(degrees * share, axis)); });
}

RoutineHandle Follow(SceneObject& object, Spline path, bool faceAlong, TweenOptions options) {
    return Run(object, std::move(options), [&object, path = std::move(path), faceAlong](float share) {
        object.SetPosition(path.Point(share));
        if (faceAlong) object.SetRotation(LookRotation(path.Direction(share)));
    });
}

void Cancel(const Tracked& owner) {
    Routines::Stop(RoutineTask::Kind::Tween, owner);
}

}  // namespace Tween
