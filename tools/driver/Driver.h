#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/App.h"
#include "driver/DriverOptions.h"

/// Runs the real game without a display, at 1/60 s a frame and as fast as it can, and acts on it as a player does.
/// Whatever fails throws, and so does a frame in which the engine caught an error.
/// Points are in 540 x 960 units from the top left.
class Driver {
public:
    static constexpr float kFrame = 1 / 60.0f;

    enum class Video { Watch, Skip, None };

    /// Opens the save. The game starts with the first frame, so preferences can still be stored.
    explicit Driver(DriverOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void Step();
    void Wait(float seconds);
    int64_t FramesRun() const { return framesRun; }
    /// Fails after that many seconds, naming `what`.
    void Until(const std::function<bool()>& condition, const std::string& what, float seconds = 60);

    /// The first showing object of that name, or path such as "Row 2/Buy"; null where there is none.
    static SceneObject* FindVisible(const std::string& name);
    /// Where a press reaches an object of that name now.
    static std::optional<Vec2> TapPoint(const std::string& name);
    /// Fails when the object is hidden, off the screen or covered.
    void Tap(const std::string& name);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void PressKey(const std::string& name, float seconds = 0);
    /// Between the driver's points and the engine's, either way.
    static Vec2 Flipped(Vec2 point);

    void SetVideo(Video mode) { sdk.mode = mode; }
    /// Opened on first use.
    Window& Display();
    void Shot(const std::string& file);

    /// Runs at the end of every frame, to draw or to watch.
    std::function<void()> afterFrame;

private:
    struct ScriptedSdk : DesktopSdk {
        Video mode = Video::Watch;
        bool VideoReady() const override { return mode != Video::None; }
    };

    void SkipVideo();

    std::optional<TemporaryFolder> temporarySave;
    WindowSettings windowSettings;
    std::optional<Window> window;
    ScriptedSdk sdk;
    std::optional<App> app;
    int64_t framesRun = 0;
    bool skipping = false;
    std::chrono::steady_clock::duration pace;
    std::chrono::steady_clock::time_point frameDue;
};
