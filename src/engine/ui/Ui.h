#pragma once

#include <functional>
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
/// Whether a press on the middle of what shows of it would reach it now.
bool IsReachable(const Control& control);
/// Those that a press would reach now.
std::vector<Control*> ReachableControls();
std::vector<Label*> VisibleLabels();
/// A line for each visible label that overflows, is shrunk too far to read, runs into another or past the screen's
/// edge, holds characters that the fonts lack, or is broken into a line of one character or one that opens with a
/// closing mark. The labels drawn over the 3D view count too.
std::vector<std::string> TextProblems();

/// The control that Enter presses and that the arrow keys move on from, or null.
Control* Selected();
void SetSelected(Control* control);
/// What sounds when a button or a toggle is used.
void SetClickFeedback(std::function<void()> feedback);
void GiveClickFeedback();

// For the frame loop.
/// Hands this frame's touches and keys to the controls; only to those of system canvases while the game is suspended.
void HandleInput();
/// After the late hooks, also when nothing is drawn.
void Layout();
void Draw(Painter& painter, bool withSystemCanvases = true);

}  // namespace Ui
