#include "engine/host/Screenshot.h"
#include "support/GameTest.h"

namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, TheGamesOwnScreenshotsShowTheGameBeforeAnyShot) {
    Launch("--scene Showroom-Engine");
    Wait(0.5);
    const Pixels picture = TakeScreenshot(false);
    ASSERT_EQ(picture.rgba.size(), size_t{4} * picture.width * picture.height);
    const uint8_t* sky = &picture.rgba.at(size_t{4} * (picture.width / 2));  // the top row comes first
    EXPECT_GT(sky[2], sky[0] + 60) << "the sky is blue, not a blank picture";
}

}  // namespace
