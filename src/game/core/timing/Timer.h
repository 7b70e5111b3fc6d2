#pragma once

#include <functional>

class Component;

class Timer {
public:
    using Task = std::function<void()>;

    /// Runs the task after that much game time, unless the component's object is deactivated or destroyed first.
    static void Schedule(Component& behaviour, float delay, Task task);
};
