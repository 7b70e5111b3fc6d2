#pragma once

class Scene;

/// The sort order of the canvas with the popup and the fader.
inline constexpr int kRunTopmostOrder = 50;

/// Adds all that a chapter scene shows on top of the ride: the HUD with its controls, every screen from the pause to
/// the game over, the coin flights, the colour flash and the fader, under the `GUIManager` that switches them.
void AddRunInterface(Scene& scene);
