#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Window.h"

namespace CLI {
class App;
}

struct LaunchOptions {
    std::string scene = "Intro";
    std::string language;  // empty: the game's own choice
    std::filesystem::path saveFolder;
    WindowSettings window{.title = "Tolvane", .icon = "icons/penguin"};
    std::optional<uint64_t> seed;
    bool dev = false;

    /// Reads a command line without the program's name; `extend` may add options of a tool's own. Bad input is a
    /// `FatalError`. False where the line only asked for something to be printed, and that is done.
    bool Parse(std::vector<std::string> arguments, const std::function<void(CLI::App&)>& extend = {});
};
