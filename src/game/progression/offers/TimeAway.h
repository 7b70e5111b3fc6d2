#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

/// Keeps the account of the time for which offline revenue is due. The moment of leaving is stored; on the return it
/// becomes unpaid time, which stays stored until it is paid and does not grow while the game is played.
class TimeAway : public Component {
public:
    // Milliseconds.
    static constexpr int64_t kLeast = 1'800'000;  // an absence must be longer to count
    static constexpr int64_t kMost = 28'800'000;  // that is ever unpaid

    /// Milliseconds.
    static int64_t Unpaid();
    static void MarkPaid(int64_t milliseconds);

    void OnCreate() override { Return(); }
    void OnApplicationPause(bool paused) override { paused ? Leave() : Return(); }
    void OnApplicationQuit() override { Leave(); }

private:
    static void Leave();
    static void Return();
};
