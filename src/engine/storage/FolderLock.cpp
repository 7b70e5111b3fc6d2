#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    }
    if (!error && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error("the save folder " + folder.string() +
                             (error ? " cannot be written: " + error.message() : " is in use by another copy"));
}

FolderLock::~FolderLock() {
    close(descriptor);
}
