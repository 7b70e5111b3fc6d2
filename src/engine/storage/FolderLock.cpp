#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/storage/DeadLink.h"

namespace {

/// Why the folder could not be made where the system only says that something is there: a link to nothing on its way.
std::string WhyInTheWay(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (std::filesystem::path step = folder; !step.empty(); step = step.parent_path()) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(step, ignored))) continue;
        const std::optional<std::string> dead = DeadLink(step);
        if (!dead) return "";
        return (step == folder ? "it" : step.string()) + " is " + *dead;
    }
    return "";
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string why = error == std::errc::file_exists ? WhyInTheWay(folder) : "";
    if (!error) {
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    }
    if (!error && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    if (descriptor >= 0) close(descriptor);
    if (why.empty() && error) why = error.message();
    throw std::runtime_error("the save folder " + folder.string() +
                             (error ? " cannot be written: " + why : " is in use by another copy"));
}

FolderLock::~FolderLock() {
    close(descriptor);
}
