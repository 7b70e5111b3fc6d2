/*
 * Runs the game one fixed frame at a time and plays it through touches and keys fed to Input,
 * finding what to press by object name. Waiting, tapping and dragging all advance through Step, so
 * the frame hook, the fault check and the skipping of videos apply whichever method asked for the
 * frame. Callers' points have their y mirrored against those the scene lookups use, and Flipped
 * converts between the two. The window opens at the first call of Display, and frames can run
 * before that without one.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "driver/GameState.h"
#include "engine/base/Time.h"
#include "engine/host/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr int kFinger = 0;

/// Whether the names of `path` are those of the object and of some of its ancestors, in order.
bool Matches(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // Ancestors may be left out of the path: "Menu/Buy" also matches Menu/Panel/Buy. The search
    // goes on past an ancestor of the right name whose own ancestors do not fit, since one further
    // up may.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

/// The middle of the object on the screen, if it shows.
std::optional<Vec2> ScreenPoint(const SceneObject& object) {
    if (const auto* rect = object.Get<UiRect>()) {
        return Ui::IsVisible(object) ? std::optional(rect->ScreenRect().Center()) : std::nullopt;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto* collider = object.GetInChildren<Collider>();
    // The collider's centre is preferred to the object's position, which may lie at its edge or
    // outside its shape.
    const Vec3 point = camera->WorldToScreen(collider ? collider->WorldBounds().center : object.Position());
    // A point behind the camera can still project into the screen's rectangle, so its depth is
    // checked as well.
    return point.z > 0 && Rect{{0, 0}, kScreenSize}.Contains(point) ? std::optional<Vec2>(point) : std::nullopt;
}

void CollectVisible(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    // An inactive object ends the descent, as nothing below it can be active in the hierarchy.
    // Parents are collected before their children, and FindVisible returns the first one found.
    if (!object.ActiveInHierarchy()) return;
    if (Matches(object, name) && ScreenPoint(object)) found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectVisible(object.Child(i), name, found);
}

std::vector<SceneObject*> AllVisible(std::string_view name) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scene::Active().Roots()) CollectVisible(*root, name, found);
    return found;
}

bool Reaches(Vec2 point, const SceneObject& object) {
    const SceneObject* hit = Ui::Hit(point);
    // An object of the scene is reached where no interface lies over it, or only a TouchPad.
    if (!object.Get<UiRect>()) return !hit || hit->Get<TouchPad>();
    // For an interface object the hit may be a part of it, such as the label of a button, or a
    // Control around it, so that naming the label presses the button.
    return hit && (hit->IsWithin(object) || (hit->Get<Control>() && object.IsWithin(*hit)));
}

int FramesIn(float seconds) {
    // Rounds, since a float quotient may fall just short: 29.999998 is 30 frames, where truncation
    // would give 29.
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

}  // namespace

Driver::Driver(DriverOptions options)
    : windowSettings(options.launch.window),
      pace(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double, std::milli>(options.pace))) {
    // The temporary folder is kept in a member, so it outlives this constructor and serves the
    // game while the driver exists.
    if (options.launch.saveFolder.empty()) options.launch.saveFolder = temporarySave.emplace().Path();
    if (options.android) Application::Current().platform = Platform::Android;
    WallClock::Set(options.clock);
    // The game's own screenshots need the display too. Opening it hands their source over to the window, which
    // replaces this one while it runs: hence nothing of it is touched after that.
    SetScreenshotSource([this](bool withInterface) {
        Display();
        return TakeScreenshot(withInterface);
    });
    app.emplace(options.launch, sdk);
    CountMissionEvents();
    if (!options.prefs.empty()) {
        const auto values = nlohmann::ordered_json::parse(std::ifstream(options.prefs));
        // Stored once the app exists but before its Start, which waits for the first Step, so the
        // game starts with these values in place.
        for (const auto& [key, value] : values.items()) StorePreference(key, value);
    }
}

Driver::~Driver() {
    // Without a window the source is still the constructor's lambda, which holds this driver and
    // must not outlive it. With one, the source belongs to the window and is left alone.
    if (!window) SetScreenshotSource(nullptr);
}

void Driver::Step() {
    if (pace.count() > 0) {
        std::this_thread::sleep_until(frameDue);
        // Keeps a steady pace but forgives long delays. With a pace of 16 ms and a frame due at
        // 100, waking at 101 sets the next to 116; waking at 200 sets it to max(100, 184) + 16 =
        // 200, so one frame follows at once instead of a burst.
        frameDue = std::max(frameDue, std::chrono::steady_clock::now() - pace) + pace;
    }
    if (framesRun++ == 0) app->Start();
    app->RunFrame(kFrame);
    if (afterFrame) afterFrame();
    if (const auto faults = Log::TakeFaults(); !faults.empty()) {
        throw std::runtime_error("The engine caught an error: " + faults.front());
    }
    if (sdk.mode == Video::Skip && Application::Suspended()) SkipVideo();
}

void Driver::SkipVideo() {
    const std::optional<Vec2> button = TapPoint("Skip Video");
    // Tap runs Step, which comes back here while the app is suspended; the flag stops that from
    // nesting. It is set only when a button was found, so a button that shows later is still
    // pressed.
    if (!button || std::exchange(skipping, true)) return;
    Tap(*button);
    skipping = false;
}

void Driver::Wait(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

void Driver::Until(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // Before the first frame the condition is not asked, as the game has not started. With three
    // frames allowed it is asked again after the third step, and only then does the wait fail.
    for (int framesLeft = FramesIn(seconds); framesRun == 0 || !condition(); Step()) {
        if (framesLeft-- == 0) throw std::runtime_error("Waited in vain for " + what);
    }
}

SceneObject* Driver::FindVisible(const std::string& name) {
    const std::vector<SceneObject*> found = AllVisible(name);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Driver::TapPoint(const std::string& name) {
    // Several objects may share the name, so one that is covered does not hide another that can be
    // pressed.
    for (const SceneObject* object : AllVisible(name)) {
        const Vec2 point = *ScreenPoint(*object);
        if (Rect{{0, 0}, kScreenSize}.Contains(point) && Reaches(point, *object)) return Flipped(point);
    }
    return std::nullopt;
}

void Driver::Tap(const std::string& name) {
    if (const std::optional<Vec2> point = TapPoint(name)) return Tap(*point);
    const SceneObject* object = FindVisible(name);
    if (!object) throw std::runtime_error(name + " is hidden or off the screen");
    // No frame has run since FindVisible, so the object still has a screen point here.
    const SceneObject* cover = Ui::Hit(*ScreenPoint(*object));
    throw std::runtime_error(name + (cover ? " is covered by " + cover->Path() : " takes no presses"));
}

void Driver::Tap(Vec2 point) {
    // Zero seconds make zero frames, so the loop in Drag is skipped along with its division,
    // leaving a press and a release.
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedTouch(kFinger, TouchPhase::Began, Flipped(from));
    // Each phase gets a frame of its own, so the game sees the touch begin before it moves or
    // ends.
    Step();
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        Input::FeedTouch(kFinger, TouchPhase::Moved, Flipped(Lerp(from, to, share)));
        Step();
    }
    Input::FeedTouch(kFinger, TouchPhase::Ended, Flipped(to));
    Step();
}

void Driver::PressKey(const std::string& name, float seconds) {
    const std::optional<Key> key = Input::KeyNamed(name);
    if (!key) throw std::runtime_error("There is no key named " + name);
    Input::FeedKey(*key, true);
    // Holds the key for at least one frame, since with zero seconds the game would run none while
    // it is down.
    Wait(std::max(seconds, kFrame));
    Input::FeedKey(*key, false);
    Step();
}

Vec2 Driver::Flipped(Vec2 point) {
    // Its own inverse: applying it twice gives the point back.
    return {point.x, kScreenSize.y - point.y};
}

Window& Driver::Display() {
    if (window) return *window;
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps some of what it allocates, and is unloaded before the leak check could name it. Its
    // memory stays unchecked from here on, as the window stays to the end. The leak check is made now, before the
    // driver loads: at the end the checker would read the thread storage of the driver's libraries, and that read
    // has been seen to crash it.
    __lsan_do_leak_check();
    __lsan_disable();
#endif
    return window.emplace(windowSettings);
}

void Driver::Shot(const std::string& file) {
    // Draws first, so the picture shows the state after the latest step.
    Display().Draw();
    if (!Display().GetGraphics().Capture().SavePng(file)) throw std::runtime_error("Cannot write " + file);
}
