#pragma once

class InGameUICanvasComp;
class SceneObject;

/// The cheers and finds that the HUD shows for a moment, clear of the middle of the track.
void AddHudPopups(SceneObject& root, InGameUICanvasComp& hud);
