/*
 * Checks that stored preferences keep their values, types and whole commits through reopening,
 * foreign data, refused or failed writes, a kill and damaged files. The fixture opens the store in
 * a fresh temporary folder; tests change values, commit them and open the folder again, so that
 * what they compare has been through the file. The store is shared and holds its folder while
 * open, so a test that works on save.db directly or from a child process closes it first.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/storage/FolderLock.h"

namespace {

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string it can change.
        std::string pattern = testing::TempDir() + "tolvane-prefs-XXXXXX";
        folder = mkdtemp(pattern.data());
        // Open yields the path to which it moved a damaged file, so an empty result means an
        // ordinary start.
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
    // Not committed here, yet gone after the next Open, so reopening has to write pending changes
    // before it reads.
    Prefs::Remove("removed");

    Prefs::Open(folder);
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"int", -7}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}}));
}

// A number is read from whatever holds it; what holds none reads as absent.
TEST_F(PrefsTest, NumbersAreReadFromWhatHoldsThem) {
    using Limits = std::numeric_limits<int>;
    const std::optional<int> noInt;
    const std::optional<float> noFloat;
    // Stored value, then what it reads as an int and as a float. Whole numbers beyond the int
    // range clamp to its ends, as 1e10 does, while a fraction such as 2.5 has no int at all. A
    // number beyond the float range has no float, though it may still clamp to an int. 16777217 is
    // 2^24 + 1, which a float cannot hold, so it reads as 16777216.
    const std::tuple<Prefs::Value, std::optional<int>, std::optional<float>> cases[]{
        {"75067", 75067, 75067.0f},
        {"-12", -12, -12.0f},
        {5, 5, 5.0f},
        {7.0f, 7, 7.0f},
        {1e10f, Limits::max(), 1e10f},
        {2.5f, noInt, 2.5f},
        {"2.5", noInt, 2.5f},
        {"1e3", 1000, 1000.0f},
        {"9223372036854775808", Limits::max(), 0x1p63f},
        {"-1e300", Limits::min(), noFloat},
        {"lots", noInt, noFloat},
        {" 5", noInt, noFloat},
        {"5 coins", noInt, noFloat},
        {"", noInt, noFloat},
        {"nan", noInt, noFloat},
        {16777217.0, 16777217, 16777216.0f},
        {1e300, Limits::max(), noFloat},
        {Prefs::Nothing{}, noInt, noFloat},
    };
    for (size_t i = 0; i < std::size(cases); ++i) Prefs::Set(std::to_string(i), std::get<0>(cases[i]));
    ASSERT_TRUE(Prefs::Commit());
    Prefs::Open(folder);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [stored, asInt, asFloat] = cases[i];
        SCOPED_TRACE(i);
        // Reading as a number must not depend on the stored type having changed: the text "12"
        // stays a text in the file.
        EXPECT_EQ(Prefs::All().at(std::to_string(i)), stored);
        EXPECT_EQ(Prefs::ReadInt(std::to_string(i)), asInt);
        EXPECT_EQ(Prefs::ReadFloat(std::to_string(i)), asFloat);
    }
    EXPECT_EQ(Prefs::GetInt("0", 5), 75067);
    EXPECT_EQ(Prefs::GetString("2", "none"), "none") << "a number is no text";
}

// What another program stores under the types that this store does not write reads by what it holds: a blob as the
// text of its bytes, and NULL as nothing. A row keyed by anything but a text is none that this store writes or
// deletes, so it is not read, and shadows no row of the same bytes.
TEST_F(PrefsTest, ABlobIsATextAndNullIsNothing) {
    Prefs::Close();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &database), SQLITE_OK);
    // SQLite never holds a blob and a text to be equal, so the two rows keyed 'coins' do not
    // clash, and only the text one, 75067, may be read.
    const char* write =
        "INSERT INTO prefs VALUES ('list', CAST('[1]' AS BLOB)), ('coins', CAST('75067' AS BLOB)),"
        " ('bytes', X'00FF'), ('none', NULL), (CAST('coins' AS BLOB), 50000), (NULL, 5)";
    EXPECT_EQ(sqlite3_exec(database, write, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    Prefs::Open(folder);
    // The length is given because the zero byte would otherwise end the string.
    const Prefs::Values expected{
        {"list", "[1]"}, {"coins", "75067"}, {"bytes", std::string("\0\xff", 2)}, {"none", Prefs::Nothing{}}};
    EXPECT_EQ(Prefs::All(), expected);
    EXPECT_EQ(Prefs::GetInt("coins"), 75067);
}

// A value too long for the file is refused: the one stored before stands, the rest of its commit is written, and so
// are the commits after it.
TEST_F(PrefsTest, AValueThatTheFileRefusesCostsOnlyItsOwnChange) {
    sqlite3* any = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &any), SQLITE_OK);
    // A limit of -1 asks for the current value without changing it, and one byte more than that is
    // sure to be refused.
    const auto longest = static_cast<size_t>(sqlite3_limit(any, SQLITE_LIMIT_LENGTH, -1));
    sqlite3_close(any);
    Prefs::SetString("record", "as before");
    ASSERT_TRUE(Prefs::Commit());

    Prefs::SetString("record", std::string(longest + 1, 'x'));
    Prefs::SetInt("board", 2);
    Prefs::Commit();
    Prefs::SetInt("coins", 40);
    // True here shows that the refused value is no longer pending; if it were kept for another
    // try, this commit would fail as well.
    EXPECT_TRUE(Prefs::Commit());
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"record", "as before"}, {"board", 2}, {"coins", 40}}));
}

TEST_F(PrefsTest, AKillKeepsWholeCommitsOnly) {
    // The death test runs its body in a child process, which could not open the folder while this
    // one holds it.
    Prefs::Close();
    const auto buyAndDie = [this] {
        Prefs::Open(folder);
        Prefs::SetInt("coins", 100);
        Prefs::Commit();
        Prefs::SetInt("coins", 0);
        // SIGKILL lets no destructor or handler run, so the pending 0 has no chance to be written
        // and the committed 100 must remain.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(Prefs::Open(folder));
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndTriedAgain) {
    // By default this signal ends the process when a write passes the size limit. Ignored, the
    // write fails with an error that Commit can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to one byte. The hard limit stays, since an ordinary process could
    // not raise it again.
    const rlimit full{1, roomy.rlim_max};
    Prefs::SetInt("coins", 100);
    setrlimit(RLIMIT_FSIZE, &full);
    // Kept in a variable so that the limit, which holds for every file the process writes, is
    // lifted before anything is reported.
    const bool committed = Prefs::Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_FALSE(committed);

    // No value is set again, so the failed change must still be pending. Commit may refuse for a
    // while, but fewer than 120 times.
    int frames = 0;
    while (!Prefs::Commit()) ASSERT_LT(++frames, 120);
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, EveryDamagedFileIsSetAside) {
    // The second round shows that a new damaged file takes the next number instead of replacing
    // the first.
    for (const char* expected : {"save.db.damaged-1", "save.db.damaged-2"}) {
        Prefs::SetInt("coins", 100);
        Prefs::Close();
        // Opened for reading and writing, the file is not truncated: the text lands on the header
        // at its start and the rest stays. The equal size later shows that the file was moved as
        // it was.
        std::fstream(folder / "save.db") << "scribbled over by something else";
        const auto size = std::filesystem::file_size(folder / "save.db");
        EXPECT_EQ(Prefs::Open(folder), folder / expected);
        EXPECT_EQ(std::filesystem::file_size(folder / expected), size);
        EXPECT_TRUE(Prefs::All().empty());
    }
}

TEST_F(PrefsTest, RefusesAFolderInUseOrUnwritable) {
    EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    // save.db is a file, so no folder can exist below it. The failed Open has already let go of
    // the old folder, which is why the lock on the next line succeeds.
    EXPECT_THROW(Prefs::Open(folder / "save.db" / "below"), std::runtime_error);
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
