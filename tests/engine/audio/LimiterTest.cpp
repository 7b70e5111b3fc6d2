/*
 * Feeds stereo samples through one limiter, first loud and then quiet, to check that its gain
 * drops at once and recovers slowly.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Limiter, HoldsALoudPassageUnderTheCeilingAndThenLetsGo) {
    Limiter limiter;
    std::vector<float> loud = {0.5f, -0.25f, 3, -1.5f, 1, 0.5f};
    limiter.Process(loud);
    EXPECT_EQ(loud[0], 0.5f);
    EXPECT_NEAR(loud[2], Limiter::kCeiling, 1e-6f);
    EXPECT_FLOAT_EQ(loud[3], -loud[2] / 2) << "both sides are turned down alike";
    EXPECT_LT(loud[4], 0.4f) << "a gain that sprang back would distort";

    // One second; the same limiter brings its lowered gain along.
    std::vector<float> quiet(2 * 44100, 0.5f);
    limiter.Process(quiet);
    EXPECT_NEAR(quiet.back(), 0.5f, 0.005f);
}
