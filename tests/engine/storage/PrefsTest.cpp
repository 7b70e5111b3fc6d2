#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "engine/storage/FolderLock.h"

namespace {

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "tolvane-prefs-XXXXXX";
        folder = mkdtemp(pattern.data());
        ASSERT_FALSE(Prefs::Open(folder));
    }

    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetInt("removed", 1);
    ASSERT_TRUE(Prefs::Commit());
    Prefs::Remove("removed");

    Prefs::Open(folder);
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"int", -7}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}}));
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
}

TEST_F(PrefsTest, AKillKeepsWholeCommitsOnly) {
    Prefs::Close();
    const auto buyAndDie = [this] {
        Prefs::Open(folder);
        Prefs::SetInt("coins", 100);
        Prefs::Commit();
        Prefs::SetInt("coins", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndTriedAgain) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{1, roomy.rlim_max};
    Prefs::SetInt("coins", 100);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool committed = Prefs::Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(committed);

    int frames = 0;
    while (!Prefs::Commit()) ASSERT_LT(++frames, 120);
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, EveryDamagedFileIsSetAside) {
    for (const char* expected : {"save.db.damaged-1", "save.db.damaged-2"}) {
        Prefs::SetInt("coins", 100);
        Prefs::Close();
        std::fstream(folder / "save.db") << "scribbled over by something else";
        const auto size = std::filesystem::file_size(folder / "save.db");
        EXPECT_EQ(Prefs::Open(folder), folder / expected);
        EXPECT_EQ(std::filesystem::file_size(folder / expected), size);
        EXPECT_TRUE(Prefs::All().empty());
    }
}

TEST_F(PrefsTest, RefusesAFolderInUseOrUnwritable) {
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    EXPECT_THROW(Prefs::Open(folder / "save.db" / "below"), std::runtime_error);
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
