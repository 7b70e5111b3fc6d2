/*
 * Turns events fed at any moment into a state that stays fixed for a whole frame. Touches and keys
 * wait in one queue, while wheel and text gather in their own next values. BeginFrame ages the old
 * state, then applies queued events until one would hide a change already made in this frame. That
 * event and those behind it stay for the next frame, which keeps their order.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>
#include <variant>

#include "engine/host/Application.h"

namespace Input {
namespace {

struct KeyEvent {
    Key key;
    bool down;
};
using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

std::deque<std::variant<Touch, KeyEvent>> queue;
std::vector<Touch> touches;
KeySet keys, keysBefore;
Vec2 pointer{0, 0};
float wheel = 0, nextWheel = 0;
std::string typed, nextTyped;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}
bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

// Each `Apply` is false where the event would hide another of this frame, and must wait for the next.

bool Apply(const KeyEvent& event) {
    // A key that has already changed in this frame may not change again. With down and up queued
    // together, down applies now and up in the next frame, so Pressed and Released each show once.
    if (keys[Bit(event.key)] != keysBefore[Bit(event.key)]) return false;
    keys[Bit(event.key)] = event.down;
    return true;
}

bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        // An event for a finger that is not down is dropped, yet counts as applied; false would
        // block the queue for good.
        return true;
    }
    // A beginning or an end must be seen for one frame before the finger does anything else.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    // Several moves in one frame add up.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

}  // namespace

// The view is good until the next BeginFrame, which changes the list.
std::span<const Touch> Touches() {
    return touches;
}
Vec2 PointerPosition() {
    return touches.empty() ? pointer : touches.front().position;
}
bool PointerPressed() {
    return !touches.empty() && touches.front().phase == TouchPhase::Began;
}
float Wheel() {
    return wheel;
}
const std::string& TypedText() {
    return typed;
}

bool Pressed(Key key) {
    return keys[Bit(key)] && !keysBefore[Bit(key)];
}
bool Held(Key key) {
    return keys[Bit(key)];
}
bool Released(Key key) {
    return !keys[Bit(key)] && keysBefore[Bit(key)];
}
bool DevPressed(Key key) {
    return Application::Current().dev && Pressed(key);
}

std::optional<Key> KeyNamed(std::string_view name) {
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) return Key(std::toupper(name[0]) - 'A');
    constexpr std::string_view kNames[] = {"Left",  "Right",  "Up",   "Down", "Space",
                                           "Enter", "Escape", "Home", "Tab",  "Backspace"};
    const auto match = std::ranges::find(kNames, name);
    if (match == std::end(kNames)) return std::nullopt;
    // The names must stand in the order of the enum from Left on: Space is at index 4, so it gives
    // Left + 4.
    return Key(Bit(Key::Left) + (match - kNames));
}

void FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    queue.emplace_back(Touch{finger, phase, position});
}
void FeedHover(Vec2 position) {
    pointer = position;
}
void FeedKey(Key key, bool down) {
    queue.emplace_back(KeyEvent{key, down});
}
void FeedWheel(float notches) {
    nextWheel += notches;
}
void FeedText(std::string_view text) {
    nextTyped += text;
}

void FeedReleaseAll() {
    // Waiting events are dropped first, or a queued press could take hold after the release.
    queue.clear();
    for (const Touch& touch : touches) FeedTouch(touch.finger, TouchPhase::Cancelled, touch.position);
    for (size_t bit = 0; bit < keys.size(); ++bit) {
        if (keys[bit]) FeedKey(Key(bit), false);
    }
}

void BeginFrame() {
    // Taken before ended touches are erased, so that the pointer stays where the last finger was
    // lifted.
    pointer = PointerPosition();
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    keysBefore = keys;
    wheel = std::exchange(nextWheel, 0);
    typed = std::exchange(nextTyped, {});
    while (!queue.empty() && std::visit([](const auto& event) { return Apply(event); }, queue.front())) {
        queue.pop_front();
    }
}

}  // namespace Input
