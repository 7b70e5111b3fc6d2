/*
 * Keeps one record per action name and merges bound keys, a control's lasting hold and a one-frame
 * pulse into a single held state. BeginFrame saves that state and then samples the keys, and
 * Pressed and Released compare the two. It has to follow Input::BeginFrame, or the keys it samples
 * are a frame old.
 */
#include "engine/input/Actions.h"

#include <algorithm>
#include <map>

#include "engine/host/Application.h"

namespace Actions {
namespace {

struct Action {
    std::vector<Key> keys, devKeys;
    bool keyHeld = false;
    bool controlHeld = false;
    bool pulsed = false;
    bool heldBefore = false;
    float axis = 0;
    float axisBefore = 0;

    bool Held() const { return keyHeld || controlHeld || pulsed; }
};

std::map<std::string, Action, std::less<>> actions;

// Finds the name without building a string; a string is made only when the name is new, and its
// record starts at rest.
Action& Named(std::string_view name) {
    const auto match = actions.find(name);
    return match != actions.end() ? match->second : actions[std::string(name)];
}

}  // namespace

bool Pressed(std::string_view action) {
    return Held(action) && !Named(action).heldBefore;
}
bool Held(std::string_view action) {
    return Named(action).Held();
}
bool Released(std::string_view action) {
    return !Held(action) && Named(action).heldBefore;
}
float Axis(std::string_view action) {
    return Named(action).axis;
}
float PreviousAxis(std::string_view action) {
    return Named(action).axisBefore;
}

void Bind(std::string_view action, Key key) {
    Named(action).keys.push_back(key);
}
void BindDev(std::string_view action, Key key) {
    Named(action).devKeys.push_back(key);
}

void SetHeld(std::string_view action, bool held) {
    Named(action).controlHeld = held;
}
void Pulse(std::string_view action) {
    Named(action).pulsed = true;
}
void SetAxis(std::string_view action, float value) {
    Named(action).axis = std::clamp(value, -1.0f, 1.0f);
}

void BeginFrame() {
    for (auto& [name, action] : actions) {
        // Saved before the pulse is cleared, so a pulse counts as held before and then reads as
        // released, unless a key or control still holds the action.
        action.heldBefore = action.Held();
        action.axisBefore = action.axis;
        action.pulsed = false;
        action.keyHeld = std::ranges::any_of(action.keys, Input::Held) ||
                         (Application::Current().dev && std::ranges::any_of(action.devKeys, Input::Held));
    }
}

}  // namespace Actions
