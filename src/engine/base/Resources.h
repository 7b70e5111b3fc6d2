#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Something the game cannot run without is missing or malformed. Unlike other errors it is not caught at the hook:
/// the program ends with this one line.
struct FatalError {
    std::string line;
};

/// The built assets, which lie in the folder `assets` beside the program.
namespace Resources {

std::filesystem::path Path(std::string_view relative);
/// The content of a file, by its path under assets/.
std::optional<std::string> Read(std::string_view relative);
/// The same, but a missing file is a `FatalError`.
std::string Require(std::string_view relative);
/// The table assets/tables/`name`.json.
std::optional<std::string> Text(std::string_view name);
/// The files directly in a folder, sorted, as paths under assets/.
std::vector<std::string> List(std::string_view folder);

}  // namespace Resources
