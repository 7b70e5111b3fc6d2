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

/// Why the folder could not be made where the system only says that something is there, or that something is no
/// folder: the nearest thing on its way that is there, a link to nothing or no folder.
std::string WhyInTheWay(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (fs::path step = folder; !step.empty(); step = step.parent_path()) {
        const fs::file_status own = fs::symlink_status(step, ignored);
        if (!fs::exists(own)) continue;
        const std::string who = step == folder ? "it" : step.string();
        if (const std::optional<std::string> dead = DeadLink(step)) return who + " is " + *dead;
        if (fs::is_directory(fs::status(step, ignored))) return "";
        if (fs::is_symlink(own))
            return who + " is a link to " + fs::read_symlink(step, ignored).string() + ", which is no folder";
        return who + (fs::is_regular_file(own) ? " is a file, where a folder must be" : " is no folder");
    }
    return "";
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool inTheWay = error == std::errc::file_exists || error == std::errc::not_a_directory;
    std::string why = inTheWay ? WhyInTheWay(folder) : "";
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
