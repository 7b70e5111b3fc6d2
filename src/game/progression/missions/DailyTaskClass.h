#pragma once

#include <string_view>

/// The counters of the daily tasks. Each local date has its own stored keys, so they start from zero every day.
class DailyTaskClass {
public:
    int severalDish = 0;  // runs finished
    int oneLife = 0;      // runs finished on the first life
    int fullhealth = 0;   // blocks of the hero's colour
    int perfectFlip = 0;  // perfect landings

    /// Reads today's counters.
    DailyTaskClass();

    void save() const;
    /// Zeroes the counter of that name.
    void ClearDate(std::string_view taskName);
    void ClearAllDate();
};
