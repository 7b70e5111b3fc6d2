#pragma once

#include <cstdint>
#include <optional>

/// What the pacing of ads remembers for as long as the game runs.
class TimerTool {
public:
    static inline bool IsHaveShowSplash = false;
    // Whether the next return to the game shows an ad, by the store's flavour.
    static inline bool IsFirstShowSplash = false;
    static inline bool IsFirstShowInters = true;
    /// Of the last splash ad, in milliseconds since 1970.
    static inline std::optional<int64_t> LastDateTime;

    static void SetLastDateTime();
    /// Whole seconds since `LastDateTime`.
    static int GetSpawn();
};
