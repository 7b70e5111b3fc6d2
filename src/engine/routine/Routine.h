#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineTask;

// What a routine can wait for.

/// The next frame; in a scheduler's segment, that segment's next turn.
struct NextFrame {};
struct NextPhysicsStep {};
/// This frame's end, after the late hooks.
struct EndOfFrame {};
/// Game time; real time in the scheduler's real-time segment.
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};
struct RealSeconds {
    explicit RealSeconds(float length) : length(length) {}
    float length;
};

/// A started routine or delayed call. Goes stale safely; another routine can await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool Running() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// A resumable function. It does nothing until a component or the scheduler starts it, or another routine awaits it.
///
/// g++ 12 miscompiles temporaries inside a co_await, so only a *named* routine or handle can be awaited:
///     Routine fade = Fade(image, 1);
///     co_await fade;
/// Take parameters by value (objects as `Ref`), and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(NextPhysicsStep);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(Routine& inner);
        std::suspend_always await_transform(RoutineHandle& other);

        RoutineTask* task = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    std::coroutine_handle<promise_type> frame;
};
