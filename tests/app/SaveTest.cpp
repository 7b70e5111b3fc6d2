#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/storage/SaveFile.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kToast = "\"Your progress cannot be saved. Is the disk full?\"";

/// What the save file holds, once the game that keeps it locked has closed.
int StoredCoins(const std::filesystem::path& folder) {
    const Prefs::Values values = SaveFile(folder / "save.db").Read();
    const auto found = values.find("coins");
    return found == values.end() ? 0 : std::get<int>(found->second);
}

using SaveTest = GameTest;

TEST_F(SaveTest, AFullDiskIsToldOnceAndTheProgressIsWrittenOnceThereIsRoom) {
    std::string pattern = testing::TempDir() + "tolvane-save-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    LaunchScene([](Scene&) {}, Format("--language EN --save-dir {0}", folder.string()));
    std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails as on a full disk
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{1, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 100);
    Drive(Format("wait 0.5\nexpect texts contains {0}", kToast));
    Prefs::SetInt("coins", 200);
    Drive(Format("wait 8\nexpect texts lacks {0}", kToast));  // still failing, and not told again

    setrlimit(RLIMIT_FSIZE, &roomy);
    Wait(2);
    driver.reset();
    EXPECT_EQ(StoredCoins(folder), 200);
    std::filesystem::remove_all(folder);
}

}  // namespace
