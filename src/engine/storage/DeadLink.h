#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Why the link at `path` leads to no file: "a link to TARGET, which does not exist", or "a link that leads round in a
/// loop". None where `path` is no link, or one that reaches a file or folder.
std::optional<std::string> DeadLink(const std::filesystem::path& path);
