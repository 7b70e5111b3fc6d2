#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/Application.h"
#include "engine/render/Graphics.h"

struct SDL_Window;
union SDL_Event;

struct WindowSettings {
    std::string title;
    std::string icon;  // a picture's path
    int width = 540;   // or as much of it as the display allows
    int height = 960;
    int samples = 4;
    bool offscreen = false;  // draws without a display
};

/// The window with its graphics, and the source of the player's input. It also serves `TakeScreenshot`.
class Window {
public:
    /// No usable display or GL is a `FatalError`.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    ~Window();

    /// The folder in which this system keeps an application's files.
    static std::filesystem::path UserFolder(const std::string& application);

    /// Feeds what has happened to the input. In the background it sleeps until something does.
    void PumpEvents();
    void Draw();
    void Present();
    Graphics& GetGraphics() { return *graphics; }

private:
    void Open(const WindowSettings& settings);
    void SetIcon(const std::string& path);
    void DrawWith(const std::function<void(Painter&)>& overlay);
    void Handle(const SDL_Event& event);
    void SetInBackground(bool background);
    /// From a share of the window, measured from its top left.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 Size() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Graphics> graphics;
    std::optional<Application::Suspension> backgroundPause;
};
