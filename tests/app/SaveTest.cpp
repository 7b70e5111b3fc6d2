#include <sys/resource.h>

#include <csignal>

#include "engine/base/Format.h"
#include "engine/host/Application.h"
#include "engine/storage/SaveFile.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kToast = "\"Your progress cannot be saved. Is the disk full?\"";

/// What a second reader finds in the save file now.
int StoredCoins() {
    const Prefs::Values values = SaveFile(Application::Current().saveFolder / "save.db").Read();
    const auto found = values.find("coins");
    return found == values.end() ? 0 : std::get<int>(found->second);
}

using SaveTest = GameTest;

TEST_F(SaveTest, AFullDiskIsToldOnceAndTheProgressIsWrittenOnceThereIsRoom) {
    LaunchScene([](Scene&) {}, "--language EN");
    std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails as on a full disk
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{1, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 100);
    Drive(Format("wait 0.5\nexpect texts contains {0}", kToast));
    Prefs::SetInt("coins", 200);
    Drive(Format("wait 8\nexpect texts lacks {0}", kToast));  // still failing, and not told again
    EXPECT_EQ(StoredCoins(), 0);

    setrlimit(RLIMIT_FSIZE, &roomy);
    Wait(2);
    EXPECT_EQ(StoredCoins(), 200);
}

}  // namespace
