/*
 * Exercises the file helpers on a real folder inside the save folder of a launched game. Each test
 * starts with that folder empty and fills it through the helpers themselves. Besides the normal
 * round trip, the tests pin down what a missing path gives, how extensions are matched, how names
 * are built, and how a folder is handed to the desktop's opener.
 */
#include "game/core/files/FileManager.h"

#include <sys/stat.h>

#include <fstream>

#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "support/GameTest.h"

using FileUtility::FileManager;
using testing::ElementsAre;

namespace {

class FileManagerTest : public GameTest {
protected:
    void SetUp() override {
        // Has to come first: the save folder is read from the running application.
        Launch();
        folder = Application::Current().saveFolder / "files";
        ASSERT_TRUE(FileManager::CreateDirectory(folder));
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(FileManagerTest, WritesReadsMovesAndDeletes) {
    const auto file = folder / "a.txt";
    EXPECT_TRUE(FileManager::CreateContentFile(folder, "a.txt", "a long text 雪"));
    FileManager::WriteToTxt("new", file, false);
    // Without the last flag the write starts at the beginning and keeps what lies beyond it: the
    // four bytes of "new\n" replace "a lo", and "ng text 雪" remains.
    EXPECT_EQ(FileManager::GetFileContent(file), "new\nng text 雪");
    FileManager::WriteToTxt("x", file, true);
    EXPECT_THAT(FileManager::GetFileBytes(file).value(), ElementsAre('x', '\n'));

    // Moving a file onto itself succeeds and must leave it in place, as the next move needs it.
    EXPECT_TRUE(FileManager::MoveFileByName(folder, "a.txt", "a.txt"));
    EXPECT_TRUE(FileManager::MoveFileByName(folder, "a.txt", "b.txt"));
    // A folder that still holds b.txt is refused; once emptied, it goes.
    EXPECT_FALSE(FileManager::DeleteNouseDirectory(folder));
    EXPECT_TRUE(FileManager::DeleteFile(folder / "b.txt"));
    EXPECT_TRUE(FileManager::DeleteNouseDirectory(folder));
}

TEST_F(FileManagerTest, WhatIsMissingGivesANeutralAnswer) {
    const auto missing = folder / "missing";
    EXPECT_TRUE(FileManager::DeleteFile(missing));
    // The answer is ordinary text, so a caller can't tell it from a file with that content;
    // GetFileBytes gives an empty optional instead.
    EXPECT_EQ(FileManager::GetFileContent(missing), "The File not exists");
    EXPECT_FALSE(FileManager::GetFileBytes(missing));
    EXPECT_FALSE(FileManager::CreateContentFile(missing, "a.txt", ""));
    EXPECT_FALSE(FileManager::MoveFileByName(folder, "missing", "b.txt"));
    EXPECT_EQ(FileManager::GetFileCount(missing), 0);
    EXPECT_EQ(FileManager::GetDirEmptySpace(missing).driveName, "");
    EXPECT_THROW(FileManager::GetDirectorys(missing), std::filesystem::filesystem_error);
}

TEST_F(FileManagerTest, ListsAndClearsFilesByTheirExactExtension) {
    for (const char* name : {"a.png", "b.PNG", "c.mkv"}) FileManager::CreateContentFile(folder, name, "");
    FileManager::CreateDirectory(folder / "d.png");
    // b.PNG differs in case and d.png is a folder, so neither counts as a texture.
    EXPECT_THAT(FileManager::GetTextureExtensionFiles(folder), ElementsAre(folder / "a.png"));
    FileManager::ClearTextureExtensionFiles(folder);
    // b.PNG and c.mkv are left; the folder isn't counted.
    EXPECT_EQ(FileManager::GetFileCount(folder), 2);
    EXPECT_THAT(FileManager::GetDirectorys(folder), ElementsAre(folder / "d.png"));
}

TEST_F(FileManagerTest, NamesParentsDrivesAndTimes) {
    // The trailing slash doesn't count as a level.
    EXPECT_EQ(FileManager::Get1RootPath("/a/b/c/"), "/a/b");
    EXPECT_EQ(FileManager::Get2RootPath("/a/b/c"), "/a");
    EXPECT_EQ(FileManager::Get2RootPath("/a"), "");

    const FileManager::DriveSpace space = FileManager::GetDirEmptySpace(folder);
    EXPECT_THAT(FileManager::GetComputerDrives(), testing::Contains(space.driveName));
    EXPECT_GT(space.freesize, 0u);

    WallClock::Set(1'700'000'000'000);  // 2023-11-14 22:13:20
    EXPECT_EQ(FileManager::GetFileTimeName("pictures/run.png"), "run2023131410132020.png");
}

TEST_F(FileManagerTest, AFolderReachesTheOpenerAsOneArgumentUntouchedByAShell) {
    // The opener is a script that writes its first argument into a pipe.
    const auto pipe = folder / "opened";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The echo is built into the shell, so the script still works once PATH holds nothing but this
    // folder.
    FileManager::CreateContentFile(folder, "xdg-open", "#!/bin/sh\necho \"$1\" > '" + pipe.string() + "'\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // The lookup of xdg-open now finds the script and no real opener.
    setenv("PATH", folder.c_str(), 1);

    FileManager::OpenPathFolder("/two words; $(false)");
    std::string opened;
    // Opening the pipe for reading blocks until the script opens it for writing, which makes the
    // test wait for the opener without a delay of its own.
    std::getline(std::ifstream(pipe), opened);
    EXPECT_EQ(opened, "/two words; $(false)");
}
