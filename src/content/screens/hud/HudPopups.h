#pragma once

class InGameUICanvasComp;
class SceneObject;

/// Units from the foot of the screen above which the cheers and finds show: what is read in the world keeps below.
inline constexpr float kBelowThePopups = 660;

/// The cheers and finds that the HUD shows for a moment, clear of the middle of the track.
void AddHudPopups(SceneObject& root, InGameUICanvasComp& hud);
