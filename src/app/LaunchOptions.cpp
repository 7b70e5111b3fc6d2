/*
 * Turns a command line into the fields of LaunchOptions with CLI11, and decides whether the game
 * should start at all. Parsing comes first, and content is registered after it so that the scene's
 * name can be checked against the catalogue. Parser errors and the checks made here both leave as
 * FatalError, while requests to print something return false.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "content/Content.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/core/language/LanguageManager.h"

namespace {

void ParseSize(const std::string& text, WindowSettings& window) {
    constexpr int kSmallest = 135, kLargest = 8192;
    char rest = 0;
    // The third field catches trailing text: 540x960 fills two fields and passes, 540x960p fills
    // three and is refused. Five characters at most per number keep the value well inside an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &rest) == 2;
    if (!wellFormed || std::min(window.width, window.height) < kSmallest ||
        std::max(window.width, window.height) > kLargest) {
        throw CLI::ValidationError("--size", text + " is not a size such as 540x960");
    }
}

}  // namespace

bool LaunchOptions::Parse(std::vector<std::string> arguments, const std::function<void(CLI::App&)>& extend) {
    const std::vector<std::string> languages(LanguageManager::kLanguages.begin(), LanguageManager::kLanguages.end());
    bool listScenes = false;
    CLI::App parser("Tolvane, a snowboard game", "tolvane");
    parser.add_option("--scene", scene, "Start in this scene")->type_name("NAME");
    parser.add_flag("--list-scenes", listScenes, "Print the names of the scenes");
    // Runs before the membership test, so a code typed in small letters still matches. Taking the
    // letter as unsigned char matters, since toupper is undefined for negative values.
    const auto capitals = [](std::string& code) {
        std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
        return std::string();
    };
    parser.add_option("--language", language, "Start in this language")
        ->transform(CLI::Validator(capitals, ""))
        ->check(CLI::IsMember(languages));
    const CLI::Option* saveDir =
        parser.add_option("--save-dir", saveFolder, "Keep the save in this folder")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& size) { ParseSize(size, window); }, "The window's size in pixels")
        ->type_name("WxH");
    parser.add_option("--msaa", window.samples, "Samples a pixel; 0 for none")->check(CLI::Range(0, 16));
    parser.add_option("--seed", seed, "Start the random numbers from this one");
    parser.add_flag("--dev", dev, "Switch on the development keys and log lines");
    parser.set_version_flag("--version", std::string("Tolvane ") + App::kVersion);
    if (extend) extend(parser);

    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        parser.parse(arguments);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as Success, which derives from ParseError, so this
        // handler must stay ahead of the next one.
        parser.exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw FatalError{error.what()};
    }
    // An empty name would be taken for no option at all, and the save would go to the usual folder.
    if (saveDir->count() > 0 && saveFolder.empty()) throw FatalError{"--save-dir: the folder's name is empty"};

    // Skipped when the catalogue already holds scenes, so a second Parse does not register the
    // content twice.
    if (Scenes::Names().empty()) RegisterContent();
    if (listScenes) {
        for (const std::string& name : Scenes::Names()) std::puts(name.c_str());
        return false;
    }
    if (!Scenes::Exists(scene)) throw FatalError{"There is no scene named " + scene + " (see --list-scenes)"};
    return true;
}
