/*
 * Finds and reads files in the folder assets beside the running program. Lookups share one root
 * path, and a missing file comes back as none unless the caller picks the variant that throws.
 */
#include "engine/base/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Resources {

std::filesystem::path Path(std::string_view relative) {
    // Worked out once, at the first call, from the link to the running program, so the working
    // directory does not matter.
    static const std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root / relative;
}

std::optional<std::string> Read(std::string_view relative) {
    const std::ifstream file(Path(relative), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::string Require(std::string_view relative) {
    std::optional<std::string> content = Read(relative);
    if (!content) throw FatalError{"Missing asset: " + Path(relative).string()};
    return std::move(*content);
}

std::optional<std::string> Text(std::string_view name) {
    return Read(std::string("tables/").append(name).append(".json"));
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> files;
    // With an error code, opening a missing folder gives an end iterator instead of throwing, so
    // the list stays empty.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder), absent)) {
        if (entry.is_regular_file()) files.push_back((folder / entry.path().filename()).string());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace Resources
