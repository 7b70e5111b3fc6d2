#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

/// The picture's size in interface units, whatever the window's pixels. Screen points count from the bottom left.
inline constexpr Vec2 kScreenSize{540, 960};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Home, Tab, Backspace, Count,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse while its button is down.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // since the last frame
};

/// This frame's touches and keys. A press and its release never fall in the same frame.
namespace Input {

std::span<const Touch> Touches();
/// Where the mouse or the first finger is, or last was.
Vec2 PointerPosition();
bool PointerPressed();
/// Notches of the mouse wheel, upwards positive.
float Wheel();
const std::string& TypedText();

bool Pressed(Key key);
bool Held(Key key);
bool Released(Key key);
/// A development shortcut: true only when the game was launched with --dev.
bool DevPressed(Key key);

std::optional<Key> KeyNamed(std::string_view name);

// For the window and the driver: events, which show from the next frame on.
void FeedTouch(int finger, TouchPhase phase, Vec2 position);
void FeedHover(Vec2 position);
void FeedKey(Key key, bool down);
void FeedWheel(float notches);
void FeedText(std::string_view text);
/// Lets go of everything, as when the window loses the focus.
void FeedReleaseAll();
void BeginFrame();

}  // namespace Input
