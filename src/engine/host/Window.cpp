/*
 * Owns the SDL window and its OpenGL context, and connects them to the game. Construction opens
 * the window first, then makes the graphics that draw in it, and registers itself as the source of
 * screenshots; destruction undoes this in reverse. SDL events are pumped into the game's input,
 * with mouse and finger positions turned into the game's screen coordinates on the way. Losing the
 * focus pauses the game until the focus returns.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Resources.h"
#include "engine/host/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace {

constexpr int kMouseFinger = 0;
constexpr int kTitleBarRoom = 48;     // pixels
constexpr int kBackgroundWait = 250;  // milliseconds

[[noreturn]] void Fail(const std::string& what) {
    throw FatalError{what + ": " + SDL_GetError()};
}

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    // By place, so that the steering keys lie side by side on every keyboard.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
        // Relies on Key beginning with the letters in alphabetical order: the scancode of A gives
        // 0, that of Z 25.
        return Key(symbol.scancode - SDL_SCANCODE_A);
    }
    if (symbol.sym == SDLK_RETURN || symbol.sym == SDLK_KP_ENTER) return Key::Enter;
    // The back button of an Android device.
    if (symbol.sym == SDLK_AC_BACK) return Key::Escape;
    return Input::KeyNamed(SDL_GetKeyName(symbol.sym));
}

/// The smallest number that no finger on the screen has, kept until that finger is lifted.
int FingerNumber(const SDL_TouchFingerEvent& event) {
    static std::vector<std::optional<SDL_FingerID>> fingers;
    auto place = std::ranges::find(fingers, std::optional(event.fingerId));
    // An empty entry belongs to a lifted finger and is used again before the list grows. With
    // fingers 0 and 1 down, lifting 0 empties the first entry: the next finger becomes 0, while
    // the other stays 1.
    if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (place == fingers.end()) place = fingers.emplace(place);
    *place = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
    return static_cast<int>(place - fingers.begin());
}

/// The software renderer starts a drawing thread for every processor. Without multisampling the game draws in its own
/// thread instead: a frame then has little work, and its budget is processor time, of which drawing threads cost a
/// quarter more for the very same instructions, as they take over tiles sorted by another processor. A count that the
/// player set is kept.
void LimitSoftwareDrawingThreads(int samples) {
    if (samples <= 1) setenv("LP_NUM_THREADS", "0", 0);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    Open(settings);
    SetIcon(settings.icon);
    graphics = std::make_unique<Graphics>(settings.samples);
    // The function keeps a pointer to this window, so the destructor must withdraw it before
    // anything else goes.
    SetScreenshotSource([this](bool withInterface) {
        DrawWith([&](Painter& painter) {
            if (withInterface) Ui::Draw(painter, false);
        });
        return graphics->Capture();
    });
}

Window::~Window() {
    SetScreenshotSource(nullptr);
    // The graphics were made under this context and have to go while it still exists.
    graphics.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::filesystem::path Window::UserFolder(const std::string& application) {
    // SDL creates the folder if need be and returns null when it cannot.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!path) Fail("There is no folder for the save");
    return path.get();
}

void Window::Open(const WindowSettings& settings) {
    // The override priority makes this win over a driver named in the environment.
    if (settings.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Comes before video and context are set up, because a driver may read its environment only as
    // it starts.
    LimitSoftwareDrawingThreads(settings.samples);
    // Otherwise SDL would report a touch a second time as a mouse event, and one finger would
    // press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // By default SDL asks an X11 window manager to stop compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    // Without a display SDL falls back on drawing for nobody; that must be asked for.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw FatalError{"There is no display to open the window on"};
    }

    Vec2 size(settings.width, settings.height);
    SDL_Rect room;
    if (!settings.offscreen && SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h > 2 * kTitleBarRoom) {
        // One factor for both sides keeps the proportions, and it never enlarges. A window of 1080
        // by 1920 in a room of 1920 by 1048 gets (1048 - 48) / 1920, about 0.52, and opens at 562
        // by 1000.
        size *=
            std::min({1.0f, static_cast<float>(room.w) / size.x, static_cast<float>(room.h - kTitleBarRoom) / size.y});
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // With these, the graphics can draw straight into the window.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.samples > 1 ? 0 : 24);  // samples have a depth buffer of their own
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.x), static_cast<int>(size.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(window, 135, 240);
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const std::string& path) {
    if (path.empty()) return;
    SDL_Surface* icon = IMG_Load(Resources::Path("images/" + path + ".png").c_str());
    // A missing or unreadable icon is no error: the window keeps its default one, and
    // SDL_FreeSurface accepts null.
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Draw() {
    DrawWith([](Painter& painter) { Ui::Draw(painter); });
}

void Window::DrawWith(const std::function<void(Painter&)>& overlay) {
    int width = 0, height = 0;
    // On a dense display this counts more pixels than Size, which is in the units of mouse events;
    // drawing needs the pixels.
    SDL_GL_GetDrawableSize(window, &width, &height);
    graphics->DrawFrame(width, height, overlay);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::PumpEvents() {
    // In the background the loop idles here for up to a quarter of a second, unless an event
    // comes. Given null, SDL leaves that event in the queue, so the loop below still handles it.
    if (backgroundPause) SDL_WaitEventTimeout(nullptr, kBackgroundWait);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetInBackground(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetInBackground(true);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so that one press feeds a single key down.
            if (const auto key = KeyOf(event.key.keysym); key && !event.key.repeat) {
                Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION: {
            const Vec2 point = ToScreen(Vec2(event.motion.x, event.motion.y) / Size());
            Input::FeedHover(point);
            // The mouse counts as a finger only while its left button is held; otherwise it just
            // hovers.
            if (event.motion.state & SDL_BUTTON_LMASK) Input::FeedTouch(kMouseFinger, TouchPhase::Moved, point);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::FeedTouch(kMouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                             ToScreen(Vec2(event.button.x, event.button.y) / Size()));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase later = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            // Finger positions come as shares of the window from 0 to 1, so unlike those of the
            // mouse they are not divided by its size.
            Input::FeedTouch(FingerNumber(event.tfinger), event.type == SDL_FINGERDOWN ? TouchPhase::Began : later,
                             ToScreen({event.tfinger.x, event.tfinger.y}));
            break;
        }
        default: break;
    }
}

void Window::SetInBackground(bool background) {
    if (!background) return backgroundPause.reset();
    // Whatever is held now may be let go while another window has the focus, and that release
    // would not arrive here; without this a key could stay down.
    Input::FeedReleaseAll();
    // Minimizing can bring both a lost focus and a minimized event; the second must not replace
    // the pause that already holds.
    if (!backgroundPause) backgroundPause.emplace();
}

// Takes a share of the window, counted from its top left corner, to screen coordinates whose y
// runs upwards. The smaller scale fits the whole screen into the window, centred, so points in the
// spare margins fall outside the screen. In a window as high as kScreenSize but twice as wide, the
// scale is 1, and share.x 0 gives minus half the screen's width.
Vec2 Window::ToScreen(Vec2 share) const {
    const Vec2 size = Size();
    const float scale = std::min(size.x / kScreenSize.x, size.y / kScreenSize.y);
    return kScreenSize / 2.0f + Vec2(share.x - 0.5f, 0.5f - share.y) * size / scale;
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}
