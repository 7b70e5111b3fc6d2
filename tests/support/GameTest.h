#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/Scene.h"

/// Runs the real game on a fresh save. The game's state is global, so each test needs its own process: use CTest, or
/// --gtest_filter for a single test. An error that the engine catches fails the test.
class GameTest : public testing::Test {
protected:
    /// Takes the driver's options. Preferences may be stored afterwards: the game starts with the first frame.
    Driver& Launch(const std::string& options = "");
    /// Launches into a scene of the test's own beside the long-lived services, and runs its first frame.
    Scene& LaunchScene(
        const std::function<void(Scene&)>& build = [](Scene&) {}, const std::string& options = "");
    /// Runs driver commands, one a line.
    void Drive(const std::string& commands);
    void Wait(float seconds) { driver->Wait(seconds); }
    void Step() { driver->Step(); }

    void TearDown() override;

    std::optional<Driver> driver;

private:
    std::optional<Script> script;
};
