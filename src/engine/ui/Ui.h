#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

class Control;
class Label;
class Painter;
class SceneObject;

/// The interface as a whole.
namespace Ui {

/// The topmost object that a press at that screen point would land on, or null.
SceneObject* Hit(Vec2 point);
/// Active, not faded out, and at least partly on the screen and inside its clips.
bool IsVisible(const SceneObject& object);
/// Those that a press would reach now.
std::vector<Control*> ReachableControls();
std::vector<Label*> VisibleLabels();

// For the frame loop.
/// Hands this frame's touches and keys to the controls; only to those of system canvases while the game is suspended.
void HandleInput();
/// After the late hooks, also when nothing is drawn.
void Layout();
void Draw(Painter& painter, bool withSystemCanvases = true);

}  // namespace Ui
