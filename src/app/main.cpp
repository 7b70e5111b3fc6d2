/*
 * Reads the options, plays frames until the game asks to quit, and turns a FatalError or a
 * standard exception into a line on stderr and exit code 1. Play creates the window before the SDK
 * and the app, so the app is destroyed first and the window last.
 */
#include <cstdio>

#include "app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Resources.h"
#include "engine/host/FramePacer.h"

namespace {

void Play(const LaunchOptions& options) {
    Window window(options.window);
    DesktopSdk sdk;
    App app(options, sdk);
    Audio::Open();
    app.Start();
    for (FramePacer pacer; !Application::QuitRequested();) {
        const float seconds = pacer.NextFrame();
        window.PumpEvents();
        app.RunFrame(seconds);
        window.Draw();
        window.Present();
    }
    Audio::Close();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        LaunchOptions options;
        if (options.Parse({argv + 1, argv + argc})) Play(options);
        return 0;
    } catch (const FatalError& error) {
        std::fprintf(stderr, "tolvane: %s\n", error.line.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tolvane: %s\n", error.what());
    }
    return 1;
}
