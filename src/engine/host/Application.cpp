/*
 * Holds what the game and its surrounding program share: settings, a request to quit, a count of
 * suspensions and a clipboard.
 */
#include "engine/host/Application.h"

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace Application {
namespace {

bool quitRequested = false;
int suspensions = 0;
std::string clipboardWithoutDisplay;

void AnnouncePause(bool paused) {
    Audio::SetSuspended(paused);
    for (Component* component : Scene::Active().FindAll<Component>()) {
        // Guarded one by one, so that a component that throws does not keep the others from
        // hearing of the pause.
        Log::Guarded([&] { component->OnApplicationPause(paused); });
    }
}

}  // namespace

Settings& Current() {
    static Settings settings;
    return settings;
}

void Quit() {
    quitRequested = true;
}
bool QuitRequested() {
    return quitRequested;
}

Suspension::Suspension() {
    // Suspensions may overlap: only the step from 0 to 1 announces the pause, and only the one
    // back to 0 ends it.
    if (++suspensions == 1) AnnouncePause(true);
}

Suspension::~Suspension() {
    if (--suspensions == 0) AnnouncePause(false);
}

bool Suspended() {
    return suspensions > 0;
}

std::string Clipboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboardWithoutDisplay;
    // SDL hands over the text's memory, which must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void SetClipboard(const std::string& text) {
    clipboardWithoutDisplay = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace Application
