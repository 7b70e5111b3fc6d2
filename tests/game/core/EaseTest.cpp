/*
 * Samples the easing curves as plain functions. One test walks the enum and checks both ends of
 * each curve; the other compares points on the way and feeds the same fractions to the
 * elapsed-time forms, so the two ways in have to agree.
 */
#include "game/core/math/Ease.h"

#include <gtest/gtest.h>

using namespace vandrel::Ease;

TEST(Ease, EveryCurveRunsFromStartToEnd) {
    for (int index = 0; index <= static_cast<int>(EaseType::EaseInOutElastic); ++index) {
        const auto type = static_cast<EaseType>(index);
        const bool exponential = type >= EaseType::EaseInExpo && type <= EaseType::EaseInOutExpo;
        // An exponential curve begins 1/1024 of the way along instead of at zero; over this range
        // of 90 that is about 0.088, just within 0.09.
        const float tolerance = exponential ? 0.09f : 1e-4f;
        EXPECT_NEAR(Evaluate(type, 360, 270, 0), 360, tolerance) << index;
        EXPECT_NEAR(Evaluate(type, 360, 270, 1), 270, tolerance) << index;
    }
}

TEST(Ease, KnownValuesOnTheWay) {
    const struct {
        EaseType type;
        float (*timeForm)(float, float, float, float);
        float progress, expected;
    } cases[] = {
        {EaseType::Linear, Linear, 1.5f, 1.5f},  // not clamped
        {EaseType::EaseOutQuad, EaseOutQuad, 0.25f, 0.4375f},
        {EaseType::EaseInOutCubic, EaseInOutCubic, 0.75f, 0.9375f},
        {EaseType::EaseInQuart, EaseInQuart, 0.5f, 0.0625f},
        {EaseType::EaseOutQuint, EaseOutQuint, 0.5f, 0.96875f},
        {EaseType::EaseInOutSine, EaseInOutSine, 0.25f, 0.146447f},
        {EaseType::EaseInExpo, EaseInExpo, 0, 1.0f / 1024},
        {EaseType::EaseInOutCirc, EaseInOutCirc, 0.8f, 0.958258f},
        {EaseType::EaseOutBounce, nullptr, 0.5f, 0.765625f},
        {EaseType::EaseInOutBounce, nullptr, 0.25f, 0.1171875f},
        {EaseType::EaseOutElastic, nullptr, 0.15f, 1.353553f},
        {EaseType::EaseInOutElastic, nullptr, 0.425f, -0.176777f},
    };
    for (const auto& [type, timeForm, progress, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NEAR(Evaluate(type, 0, 1, progress), expected, 1e-5f);
        if (timeForm) {
            // Arguments are elapsed time, start, change and duration: a progress of 0.25 becomes 1
            // of 4, and EaseOutQuad gives 10 + 2 * 0.4375 = 10.875.
            EXPECT_NEAR(timeForm(progress * 4, 10, 2, 4), 10 + 2 * expected, 1e-4f);
        }
    }
    // A falling range: 360 - 90 * 0.765625.
    EXPECT_FLOAT_EQ(EaseOutBounce(360, 270, 0.5f), 291.09375f);
    EXPECT_FLOAT_EQ(EaseInOutCubic(1, 2), 0.5f);
}
