/*
 * Turns times, numbers and colours into texts and back, and animates a label's number. The helpers
 * keep no state between calls. Countdown and amount texts come from NumberTexts, and the animation
 * waits on `CountUp`, adding the colour, the icon and the completion call around it.
 */
#include "game/core/text/KestrowUtil.h"

#include <charconv>
#include <climits>

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/ui/Label.h"
#include "game/core/language/Tr.h"
#include "game/core/text/CountUp.h"

namespace Kestrow {
namespace {

constexpr int64_t kDay = 24 * 60 * 60 * 1000;  // milliseconds

}  // namespace

int64_t KestrowUtil::ToJavascriptTicks(std::chrono::system_clock::time_point value) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch()).count();
}

std::string KestrowUtil::GetRemainTimeString(int64_t endDate) {
    return CountdownText(endDate - WallClock::Now());
}

std::string KestrowUtil::GetRemainTimeAndDays(int64_t endDate) {
    const int64_t span = endDate - WallClock::Now();
    // Whole days are split off first, so the clock part stays under 24 hours: 93,903,000 ms is 1
    // day and 7,503,000 ms, or 02:05:03. A date that has passed shows no day count.
    return span <= 0 ? CountdownText(0) : Tr("{0}DAYS {1}", span / kDay, CountdownText(span % kDay));
}

std::string KestrowUtil::ConvertMillisecondToMinuteString(int millisecond, std::string_view minuteSeperator,
                                                          std::string_view secondSeperator) {
    // 125,000 ms gives 2 and 5; the rest of a second is dropped.
    return Format("{0}{1}{2}{3}", millisecond / 60000, minuteSeperator, millisecond % 60000 / 1000, secondSeperator);
}

std::string KestrowUtil::NumericFormatCommaString(int value) {
    return AmountText(value);
}

std::string KestrowUtil::NumericFormatCommaString(float value) {
    return Format("{0:n0}", value);
}

Color KestrowUtil::ConvertColor(std::string_view rgba) {
    if (rgba.empty()) return ConvertColor(255, 123, 26, 255);
    uint32_t hex = 0;
    const char* end = rgba.data() + rgba.size();
    // Eight digits just fill the 32 bits. Parsing stops at the first character that is no hex
    // digit, so an end short of the text's own means a bad one.
    if (rgba.size() != 8 || std::from_chars(rgba.data(), end, hex, 16).ptr != end) {
        throw std::invalid_argument(Format("Not a colour: {0}", rgba));
    }
    // The low byte is alpha and the rest is the RGB value: "FF800080" splits into FF8000 and 128 /
    // 255, about 0.5.
    return Rgb(hex >> 8, (hex & 255) / 255.0f);
}

std::string KestrowUtil::ConvertColor(Color color) {
    // Clamping keeps each channel to two hex digits. Rounding makes 0.5, which is 127.5, into 128
    // or "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string KestrowUtil::ConvertColorToAlpha(Color color, float alpha) {
    return ConvertColor(color.WithAlpha(alpha));
}

Vec2 KestrowUtil::Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

int KestrowUtil::FibonacciFunc(int count) {
    if (count <= 0) return 0;
    int64_t term = 1, before = 1;
    // The exchange hands over the older term while storing the present one: a count of 4 runs
    // through 1, 2, 3, 5. The 64-bit sum can pass `INT_MAX` without overflow; the loop then stops
    // and the result is capped.
    for (int i = 1; i < count && term < INT_MAX; ++i) term += std::exchange(before, term);
    return static_cast<int>(std::min<int64_t>(term, INT_MAX));
}

Routine KestrowUtil::TextAddAnimation(Ref<Label> label, int prevValue, int endValue, float runningTime,
                                      Color runningColor, Callback<> completeCallback) {
    // A multiplier of 1 has no icon, so the number runs plain.
    return TextAddAnimationWithMultiplier(label, prevValue, endValue, runningTime, runningColor, 1, completeCallback);
}

Routine KestrowUtil::TextAddAnimationWithMultiplier(Ref<Label> label, int prevValue, int endValue, float runningTime,
                                                    Color runningColor, int multiplier, Callback<> completeCallback) {
    label->color = runningColor;
    Routine count = CountUp(label, prevValue, endValue, runningTime,
                            [multiplier](int64_t value) { return MultipliedAmountText(value, multiplier); });
    co_await count;
    // The label can be destroyed during the count; the callback is then not called.
    if (!label) co_return;
    // Replaces the last counted text, which may still carry the icon.
    label->text = AmountText(endValue);
    label->color = kWhite;
    completeCallback();
}

}  // namespace Kestrow
