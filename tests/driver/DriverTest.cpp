#include "engine/host/Screenshot.h"
#include "engine/storage/Prefs.h"
#include "game/data/store/StoredMoments.h"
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

// The stored preferences keep whole numbers as ints; the game keeps a wider one, a moment in ms, as its decimal text.
TEST_F(DriverTest, StoresAWholeNumberWholeOrRefusesIt) {
    Launch();
    const struct {
        std::string word;
        Prefs::Value stored;
    } whole[]{
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", "2147483648"},
        {"1768482000000", "1768482000000"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775807", "9223372036854775807"},
    };
    for (const auto& [word, stored] : whole) {
        Drive("store Ru_QuitGame " + word);
        EXPECT_EQ(Prefs::All().at("Ru_QuitGame"), stored) << word;
    }
    Drive("store Ru_QuitGame 1768482000000");
    EXPECT_EQ(Kestrow::StoredMoments::Read(Prefs::GetString("Ru_QuitGame")), 1768482000000) << "read as the game reads";

    Prefs::Remove("Ru_QuitGame");
    // Beyond 64 bits or a float, or so near 0 that a float would keep 0 (the last even as a double).
    for (const std::string beyond : {"9223372036854775808", "-9223372036854775809", "99999999999999999999", "1e39",
                                     "1e400", "-1e400", "1e-50", "-2.5e-400"}) {
        try {
            Drive("store Ru_QuitGame " + beyond);
            ADD_FAILURE() << beyond << " was stored";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr("(store Ru_QuitGame " + beyond + "): Ru_QuitGame cannot hold"));
        }
    }
    EXPECT_FALSE(Prefs::Has("Ru_QuitGame"));

    for (const auto& [word, stored] : {std::pair{"1e38", 1e38f}, {"1e-40", 1e-40f}, {"0e-400", 0.0f}}) {
        Drive(std::string("store Ru_TurntableRewardMultiple ") + word);
        EXPECT_EQ(Prefs::All().at("Ru_TurntableRewardMultiple"), Prefs::Value(stored))
            << "a float written as one is kept";
    }
}

}  // namespace
