#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

class Label;

namespace Kestrow {

/// Small helpers for times, numbers and colours. Dates are milliseconds since 1970-01-01 UTC, as `WallClock::Now` is.
class KestrowUtil {
public:
    static int64_t ToJavascriptTicks(std::chrono::system_clock::time_point value);
    /// "26:05:03" until that date.
    static std::string GetRemainTimeString(int64_t endDate);
    /// "1DAYS 02:05:03" until that date.
    static std::string GetRemainTimeAndDays(int64_t endDate);
    /// Minutes and seconds without leading zeros, each followed by its separator.
    static std::string ConvertMillisecondToMinuteString(int millisecond, std::string_view minuteSeperator,
                                                        std::string_view secondSeperator);

    static std::string NumericFormatCommaString(int value);
    static std::string NumericFormatCommaString(float value);

    /// From channels of 0 to 255.
    static constexpr Color ConvertColor(float r, float g, float b, float a) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    /// From "RRGGBBAA"; orange for an empty text. Throws on anything else.
    static Color ConvertColor(std::string_view rgba);
    /// To "#RRGGBBAA".
    static std::string ConvertColor(Color color);
    static std::string ConvertColorToAlpha(Color color, float alpha);
    static constexpr Color GetAlphaColor(Color color, float alpha) { return color.WithAlpha(alpha); }

    /// Counter-clockwise.
    static Vec2 Rotate(Vec2 v, float degrees);
    /// The term of 1, 2, 3, 5, 8, ..., counted from 1.
    static int FibonacciFunc(int count);

    /// Counts in `runningColor` over that much real time, and leaves the label white.
    static Routine TextAddAnimation(Ref<Label> label, int prevValue, int endValue, float runningTime,
                                    Color runningColor, Callback<> completeCallback = {});
    /// The same, with the multiplier's icon before the number while it runs.
    static Routine TextAddAnimationWithMultiplier(Ref<Label> label, int prevValue, int endValue, float runningTime,
                                                  Color runningColor, int multiplier, Callback<> completeCallback = {});
};

}  // namespace Kestrow

using Kestrow::KestrowUtil;
