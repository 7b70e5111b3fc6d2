#pragma once

#include <chrono>

/// Holds the frames to the application's rate and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due; tells the seconds that it stands for.
    float NextFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
};
