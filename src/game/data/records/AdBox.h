#pragma once

#include <cstdint>

/// A timed reward box, won in a run and opened in the menu.
struct AdBox {
    enum class AdBoxType { Min5, Min30, Min120, Min360 };
    static constexpr int kTypeCount = 4;

    int type = 0;           // a value of `AdBoxType`
    int64_t startDate = 0;  // when it was won, ms since 1970 UTC
    int64_t endDate = 0;    // when it becomes openable, ms since 1970 UTC

    AdBoxType Kind() const { return static_cast<AdBoxType>(type); }
    bool IsOpenable() const;

    /// The nominal waiting time of a type in ms; 0 for a type that does not exist.
    static int64_t WaitingTime(int boxType);
};
