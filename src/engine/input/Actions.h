#pragma once

#include <string_view>

#include "engine/input/Input.h"

/// Named buttons and axes, fed by keys and by on-screen controls. An unknown name reads as at rest.
namespace Actions {

bool Pressed(std::string_view action);
bool Held(std::string_view action);
bool Released(std::string_view action);
/// From -1 to 1.
float Axis(std::string_view action);
/// Its value in the frame before.
float PreviousAxis(std::string_view action);

/// The bindings hold for the whole game.
void Bind(std::string_view action, Key key);
/// A key that counts only with --dev.
void BindDev(std::string_view action, Key key);

// For on-screen controls, which act before the frame's hooks.
void SetHeld(std::string_view action, bool held);
/// Pressed in this frame and released in the next.
void Pulse(std::string_view action);
void SetAxis(std::string_view action, float value);

/// For the frame loop.
void BeginFrame();

}  // namespace Actions
