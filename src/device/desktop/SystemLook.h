#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// The pieces of what the desktop shows in a phone's stead. Places count from the middle of the parent.
namespace SystemLook {

inline constexpr Color kDark = Rgb(0x1F2A52), kLight = Rgb(0xF7FBFF), kAccent = Rgb(0x7A5CFF);

/// A canvas above all of the game's, which outlives scene loads.
SceneObject& AddCanvas(std::string name, int order);
/// Fills the screen and swallows presses.
Image& AddCurtain(SceneObject& canvas, Color color);
Image& AddPlate(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Color color, float cornerRadius = 22);
Label& AddText(SceneObject& parent, std::string text, Vec2 at, Vec2 size, float fontSize, Color color);
Button& AddButton(SceneObject& parent, std::string name, std::string caption, Vec2 at, Vec2 size, Color color);

}  // namespace SystemLook
