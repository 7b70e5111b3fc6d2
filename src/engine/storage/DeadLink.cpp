/*
 * Looks at the path twice, first at the link itself and then through it: the error that the second
 * look leaves tells a loop from a missing target.
 */
#include "engine/storage/DeadLink.h"

#include <system_error>

std::optional<std::string> DeadLink(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return std::nullopt;
    if (fs::exists(fs::status(path, error))) return std::nullopt;
    if (error == std::errc::too_many_symbolic_link_levels) return "a link that leads round in a loop";
    if (error == std::errc::no_such_file_or_directory) {
        return "a link to " + fs::read_symlink(path, error).string() + ", which does not exist";
    }
    return std::nullopt;
}
