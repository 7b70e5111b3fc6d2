#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "engine/base/Format.h"
#include "engine/storage/SaveFile.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kToast = "\"Your progress cannot be saved. Is the disk full?\"";

/// A save folder of its own, on a disk that can be made full: a write beyond the limit then fails as it would there.
class SaveTest : public GameTest {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "tolvane-save-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &roomy);
    }
    void TearDown() override {
        MakeRoom();
        GameTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    std::string Options() const { return Format("--language EN --save-dir {0}", folder.string()); }
    void FillDisk() const {
        const rlimit full{1, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    void MakeRoom() const { setrlimit(RLIMIT_FSIZE, &roomy); }

    /// What the save file holds, once the game that keeps it locked has closed.
    int StoredCoins() const {
        const Prefs::Values values = SaveFile(folder / "save.db").Read();
        const auto found = values.find("coins");
        return found == values.end() ? 0 : std::get<int>(found->second);
    }

    std::filesystem::path folder;
    rlimit roomy{};
};

TEST_F(SaveTest, AFullDiskIsToldOnceAndTheProgressIsWrittenOnceThereIsRoom) {
    LaunchScene([](Scene&) {}, Options());
    FillDisk();
    Prefs::SetInt("coins", 100);
    Drive(Format("wait 0.5\nexpect texts contains {0}", kToast));
    Prefs::SetInt("coins", 200);
    Drive(Format("wait 8\nexpect texts lacks {0}", kToast));  // still failing, and not told again

    MakeRoom();
    Wait(2);
    driver.reset();
    EXPECT_EQ(StoredCoins(), 200);
}

// The save file cannot even be made; the game plays on all the same, and makes it once there is room.
TEST_F(SaveTest, AFirstLaunchOnAFullDiskPlaysAndMakesTheSaveOnceThereIsRoom) {
    FillDisk();
    Launch("--scene main_runtime " + Options());
    Drive(Format("until tappable Play\nexpect texts contains {0}", kToast));
    Prefs::SetInt("coins", 300);
    Wait(2);

    MakeRoom();
    Wait(2);
    driver.reset();
    EXPECT_EQ(StoredCoins(), 300);
}

}  // namespace
