/*
 * Starts a test's driver and script, and ends the driver before the log is checked.
 */
#include "support/GameTest.h"

#include "content/Content.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scenes.h"

Driver& GameTest::Launch(const std::string& options) {
    DriverOptions parsed;
    try {
        parsed.Parse(SplitWords(options));
    } catch (const FatalError& error) {
        // GoogleTest prints the text of a std::exception.
        throw std::runtime_error(error.line);
    }
    driver.emplace(parsed);
    script.emplace(*driver);
    return *driver;
}

Scene& GameTest::LaunchScene(const std::function<void(Scene&)>& build, const std::string& options) {
    RegisterContent();
    Scenes::Register("Test", build);
    Launch("--scene Test " + options).Step();
    return Scene::Active();
}

void GameTest::Drive(const std::string& commands) {
    script.value().Run(commands);
}

void GameTest::TearDown() {
    // The driver goes first, so that faults logged while it shuts down fail the test too.
    driver.reset();
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}
