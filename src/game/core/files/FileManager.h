#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FileUtility {

/// Everyday operations on local files. A file system error gives false, zero or an empty result, except in the
/// operations marked as throwing.
class FileManager {
public:
    using Path = std::filesystem::path;
    using Names = std::vector<std::string>;

    struct DriveSpace {
        std::string driveName;
        uint64_t maxsize = 0;   // bytes
        uint64_t freesize = 0;  // bytes
    };

    // File dialog filters: a description, a bar, and the patterns.
    static constexpr std::string_view TextureFilter = "图片文件|*.bmp;*.jpg;*.jpeg;*.png";
    static constexpr std::string_view MediaFilter = "视频文件|*.rmvb;*.mp4;*.mkv";

    static bool CreateDirectory(const Path& dirPath);
    static bool CheckFileExist(const Path& file);
    static bool CheckDirExist(const Path& dirPath);
    /// Deletes the directory only if it is empty.
    static bool DeleteNouseDirectory(const Path& dirPath);
    /// The parent directory.
    static std::string Get1RootPath(const Path& dirPath);
    /// The parent's parent.
    static std::string Get2RootPath(const Path& dirPath);

    /// The file's text, or a message that says why it cannot be read.
    static std::string GetFileContent(const Path& filepath);
    static std::optional<std::vector<uint8_t>> GetFileBytes(const Path& filePath);
    static bool CreateContentFile(const Path& fileFullName, std::string_view content);
    static bool CreateContentFile(const Path& dirPath, const Path& fileName, std::string_view content);
    /// Writes one line over the start of the file; the rest of an existing file stays unless `isDeleteExist`.
    static void WriteToTxt(std::string_view txt, const Path& path, bool isDeleteExist);
    /// True also when there was no such file.
    static bool DeleteFile(const Path& filepath);
    /// Renames within one directory, replacing the destination.
    static bool MoveFileByName(const Path& dirPath, const Path& srcName, const Path& destName);
    static int GetFileCount(const Path& dirPath);
    /// The file's name with the local time put before its extension.
    static std::string GetFileTimeName(const Path& srcName);

    // These throw std::filesystem::filesystem_error. Extensions include the dot and are case-sensitive.
    static Names GetDirectorys(const Path& dirPath);
    static Names GetExtensionFile(const Path& dirPath, const Names& exts);
    static void ClearExtensionFile(const Path& dirPath, const Names& exts);
    static Names GetTextureExtensionFiles(const Path& dirName);
    static void ClearTextureExtensionFiles(const Path& dirName);
    static Names GetMediaExtensionFiles(const Path& dirPath);

    /// The mount points of the mounted file systems.
    static Names GetComputerDrives();
    /// The mounted file system that holds the path.
    static DriveSpace GetDirEmptySpace(const Path& dirPath);
    /// Shows the folder in the desktop's file browser. Throws std::system_error if that cannot be started.
    static void OpenPathFolder(const Path& path);
};

}  // namespace FileUtility
