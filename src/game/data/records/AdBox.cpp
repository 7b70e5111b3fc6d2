/*
 * Tells whether a box's end time has been reached and how long each type waits: type 1 gives 30 *
 * 60'000 = 1,800,000 ms.
 */
#include "game/data/records/AdBox.h"

#include <array>

#include "engine/base/Time.h"

bool AdBox::IsOpenable() const {
    return WallClock::Now() >= endDate;
}

int64_t AdBox::WaitingTime(int boxType) {
    constexpr std::array<int64_t, kTypeCount> kMinutes{5, 30, 120, 360};
    return boxType >= 0 && boxType < kTypeCount ? kMinutes[boxType] * 60'000 : 0;
}
