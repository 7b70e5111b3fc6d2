#pragma once

#include <filesystem>

/// Keeps other copies of the game out of a save folder. The system drops the lock with the process, however it ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws a `std::runtime_error` when it cannot be written or is locked already.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};
