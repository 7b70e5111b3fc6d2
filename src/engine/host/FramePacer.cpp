#include "engine/host/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/host/Application.h"

namespace {
constexpr float kLongestFrame = 0.1f;  // seconds; after a longer stall the game slows down rather than leaps
}

float FramePacer::NextFrame() {
    const std::chrono::duration<float> period(1.0f / static_cast<float>(Application::Current().frameRate));
    const Clock::time_point due = last + std::chrono::duration_cast<Clock::duration>(period);
    std::this_thread::sleep_until(due);

    // A frame that is only a little late counts as on time, which keeps the motion even and the rate exact.
    const Clock::time_point now = Clock::now();
    const Clock::time_point begin = now - due < period / 2 ? due : now;
    const std::chrono::duration<float> length = begin - last;
    last = begin;
    return std::min(length.count(), kLongestFrame);
}
