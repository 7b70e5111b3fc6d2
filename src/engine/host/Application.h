#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class Platform { Desktop, Android };

/// What the game may ask of the program around it.
namespace Application {

struct Settings {
    std::filesystem::path saveFolder;
    std::string version;
    Platform platform = Platform::Desktop;
    bool dev = false;    // development keys work
    int frameRate = 60;  // a second
};

Settings& Current();
/// Ends the program after this frame.
void Quit();
bool QuitRequested();

/// While anyone holds a suspension the game stands still and silent, as behind another app on a phone: only
/// system canvases take input. The first and the last one call `OnApplicationPause`.
class Suspension {
public:
    Suspension();
    Suspension(const Suspension&) = delete;
    ~Suspension();
};
bool Suspended();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Application
