/*
 * Queries and changes local files through std::filesystem, with direct POSIX calls for durable
 * writes, mount points and starting a program. `OrNeutral` turns a file system error into an empty
 * result, while the functions that return lists of names let the exception reach the caller. Those
 * that list a directory share `ListWhere`, and both readers share `ReadWhole`. New content goes
 * through `WriteWhole` into a draft that is then renamed. The class keeps no state between calls.
 */
#include "game/core/files/FileManager.h"

#include <fcntl.h>
#include <mntent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/base/Time.h"

namespace fs = std::filesystem;

namespace FileUtility {
namespace {

const FileManager::Names TextureExtension = {".jpg", ".png", ".bmp"};
const FileManager::Names MediaExtension = {".mp4", ".rmvb", ".mkv"};

/// What the operation gives, or the neutral value of its type if the file system refuses.
template <class Operation>
auto OrNeutral(Operation operation) -> decltype(operation()) {
    // Filesystem errors derive from std::system_error, so they end here; anything else, such as
    // std::bad_alloc, passes through.
    try {
        return operation();
    } catch (const std::system_error&) {
        // The braces value-initialise whatever the operation returns: false, 0, an empty string,
        // an empty optional or a zeroed `DriveSpace`.
        return {};
    }
}

std::string ReadWhole(const fs::path& file) {
    // The size is taken before the read. A file that shrinks in between makes the read fall short
    // and throw, and one that grows is cut at the old size. An empty file reads zero bytes and
    // succeeds.
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::system_error(errno, std::generic_category(), file);
    return bytes;
}

/// Writes the file from nothing, and waits until the disk holds it.
bool WriteWhole(const fs::path& file, std::string_view content) {
    // Creates the file but not its directory, which has to exist. O_CLOEXEC keeps the descriptor
    // out of a program started meanwhile, such as the one in `OpenPathFolder`.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    bool written = true;
    // A write may take only part of the data: if 4 of 10 bytes go out, the next round offers the
    // other 6. An interrupted call is repeated, and any other failure ends the loop.
    for (size_t done = 0; written && done < content.size();) {
        const ssize_t step = write(descriptor, content.data() + done, content.size() - done);
        if (step > 0) done += static_cast<size_t>(step);
        written = step > 0 || (step < 0 && errno == EINTR);
    }
    // The system call stands first in both conditions so that it runs even after a failed write;
    // otherwise `close` would be skipped and the descriptor would leak.
    written = fsync(descriptor) == 0 && written;
    return close(descriptor) == 0 && written;
}

// Looks at the directory itself, not below it. Each name is the given directory joined with the
// entry's, in no particular order. Throws if the directory cannot be read.
template <class Test>
FileManager::Names ListWhere(const fs::path& directory, Test test) {
    FileManager::Names names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (test(entry)) names.push_back(entry.path());
    }
    return names;
}

}  // namespace

bool FileManager::CreateDirectory(const Path& dirPath) {
    // `create_directories` returns false when there was nothing to create, so the second test
    // makes an existing directory count as success.
    return OrNeutral([&] { return fs::create_directories(dirPath) || fs::is_directory(dirPath); });
}

bool FileManager::CheckFileExist(const Path& file) {
    return OrNeutral([&] { return fs::is_regular_file(file); });
}

bool FileManager::CheckDirExist(const Path& dirPath) {
    return OrNeutral([&] { return fs::is_directory(dirPath); });
}

bool FileManager::DeleteNouseDirectory(const Path& dirPath) {
    // Unlike `fs::remove`, `rmdir` also refuses a plain file.
    return rmdir(dirPath.c_str()) == 0;
}

std::string FileManager::Get1RootPath(const Path& dirPath) {
    return OrNeutral([&] {
        // "/a/b/" becomes "/a/b" and gives "/a"; "/a" gives "/"; the root has no parent and gives
        // an empty string.
        Path path = fs::absolute(dirPath).lexically_normal();
        if (!path.has_filename()) path = path.parent_path();  // drops a closing slash
        return path.has_relative_path() ? path.parent_path().string() : "";
    });
}

std::string FileManager::Get2RootPath(const Path& dirPath) {
    return Get1RootPath(Get1RootPath(dirPath));
}

std::string FileManager::GetFileContent(const Path& filepath) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!CheckFileExist(filepath)) return "The File not exists";
    try {
        const std::string text = ReadWhole(filepath);
        // Drops the three bytes of a UTF-8 byte order mark, which would otherwise stay as an
        // invisible first character of the text.
        return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    } catch (const std::system_error& error) {
        return error.what();
    }
}

std::optional<std::vector<uint8_t>> FileManager::GetFileBytes(const Path& filePath) {
    return OrNeutral([&] {
        const std::string bytes = ReadWhole(filePath);
        // An empty file gives an empty vector, which the optional keeps apart from a failed read.
        return std::make_optional<std::vector<uint8_t>>(bytes.begin(), bytes.end());
    });
}

bool FileManager::CreateContentFile(const Path& fileFullName, std::string_view content) {
    // Written whole beside the old file, then renamed over it in one step: a kill or a full disk at any moment leaves
    // the old file or the new one, never a part or none.
    const Path draft = Path(fileFullName) += ".new";
    std::error_code error;
    if (WriteWhole(draft, content) && (fs::rename(draft, fileFullName, error), !error)) return true;
    // The draft goes whether the write or the rename failed; the outcome of this clean-up is not
    // reported.
    fs::remove(draft, error);
    return false;
}

bool FileManager::CreateContentFile(const Path& dirPath, const Path& fileName, std::string_view content) {
    return CreateContentFile(dirPath / fileName, content);
}

void FileManager::WriteToTxt(std::string_view txt, const Path& path, bool isDeleteExist) {
    if (isDeleteExist) DeleteFile(path);
    // Opening for input and output keeps the existing bytes but needs the file to exist, hence the
    // check. Writing "abc" over "hello world" replaces the first four characters with "abc" and a
    // line break, and leaves "o world" as the next line.
    std::fstream(path, CheckFileExist(path) ? std::ios::in | std::ios::out : std::ios::out) << txt << '\n';
}

bool FileManager::DeleteFile(const Path& filepath) {
    // Something that is not a regular file, such as a directory, is left alone and gives true.
    return !CheckFileExist(filepath) || OrNeutral([&] { return fs::remove(filepath); });
}

bool FileManager::MoveFileByName(const Path& dirPath, const Path& srcName, const Path& destName) {
    if (!CheckFileExist(dirPath / srcName)) return false;
    std::error_code error;
    fs::rename(dirPath / srcName, dirPath / destName, error);
    return !error;
}

int FileManager::GetFileCount(const Path& dirPath) {
    const auto isFile = [](const fs::directory_entry& entry) { return entry.is_regular_file(); };
    return OrNeutral([&] { return static_cast<int>(ListWhere(dirPath, isFile).size()); });
}

std::string FileManager::GetFileTimeName(const Path& srcName) {
    // `time_t` counts seconds, hence the division.
    const std::time_t now = WallClock::Now() / 1000;
    std::tm local{};
    std::array<char, 32> stamp{};
    // Year, minute, day, hour of twelve, minute, and the second twice: a tag to tell files apart, not a date to read.
    if (!localtime_r(&now, &local) || !std::strftime(stamp.data(), stamp.size(), "%Y%M%d%I%M%S%S", &local))
        return srcName;
    // At 14:07:09 the stamp ends in 02070909. Only the stem and extension are used, so any
    // directory in `srcName` is dropped.
    return srcName.stem().string() + stamp.data() + srcName.extension().string();
}

FileManager::Names FileManager::GetDirectorys(const Path& dirPath) {
    return ListWhere(dirPath, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

FileManager::Names FileManager::GetExtensionFile(const Path& dirPath, const Names& exts) {
    return ListWhere(dirPath, [&](const fs::directory_entry& entry) {
        // The whole extension has to match. For "a.tar.gz" that is ".gz", and a file named just
        // ".png" has none.
        return entry.is_regular_file() && std::ranges::count(exts, entry.path().extension().string()) > 0;
    });
}

void FileManager::ClearExtensionFile(const Path& dirPath, const Names& exts) {
    // The list is complete before the first deletion, so no directory is walked while it changes.
    // A deletion that fails throws, and the files after it stay.
    for (const std::string& file : GetExtensionFile(dirPath, exts)) fs::remove(file);
}

FileManager::Names FileManager::GetTextureExtensionFiles(const Path& dirName) {
    return GetExtensionFile(dirName, TextureExtension);
}

void FileManager::ClearTextureExtensionFiles(const Path& dirName) {
    ClearExtensionFile(dirName, TextureExtension);
}

FileManager::Names FileManager::GetMediaExtensionFiles(const Path& dirPath) {
    return GetExtensionFile(dirPath, MediaExtension);
}

FileManager::Names FileManager::GetComputerDrives() {
    // The smart pointer closes the table on every way out, including an exception while the names
    // are gathered.
    const std::unique_ptr<FILE, decltype(&endmntent)> table(setmntent("/proc/self/mounts", "r"), endmntent);
    if (!table) throw std::system_error(errno, std::generic_category(), "Cannot list the mounted file systems");
    Names drives;
    while (const mntent* mount = getmntent(table.get())) drives.push_back(mount->mnt_dir);
    return drives;
}

FileManager::DriveSpace FileManager::GetDirEmptySpace(const Path& dirPath) {
    return OrNeutral([&] {
        const Names drives = GetComputerDrives();
        // Links are resolved first, because the climb compares the path's own parents with the
        // mount points. With "/" and "/home" mounted, "/home/u/x" climbs through "/home/u" to
        // "/home". A path that does not exist throws here and gives an empty result.
        Path drive = fs::canonical(dirPath);
        while (drive.has_relative_path() && std::ranges::count(drives, drive.string()) == 0)
            drive = drive.parent_path();
        const fs::space_info space = fs::space(drive);
        return DriveSpace{drive, space.capacity, space.free};
    });
}

void FileManager::OpenPathFolder(const Path& path) {
    std::string opener = "xdg-open";
    std::string folder = fs::absolute(path);  // so that it cannot be taken for an option or a link
    // The argument list must end in a null pointer and takes non-const characters, which is why
    // both strings are modifiable locals.
    const std::array<char*, 3> arguments = {opener.data(), folder.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` searches PATH and returns the error number itself instead of setting `errno`.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "Cannot start " + opener);
    }
    // The opener may live as long as the browser's window, so it is reaped on the side.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace FileUtility
