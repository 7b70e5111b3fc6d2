#pragma once

class Scene;

/// The logo for a moment, and then the start screen.
void BuildSplashScene(Scene& scene);
/// The title, which leads to the menu.
void BuildStartScene(Scene& scene);
/// The list of tutorials, the menu's hints, and the ways to the menu.
void BuildCampScene(Scene& scene);
/// The small widgets that no screen of the game shows, on the player's real data.
void BuildWidgetScene(Scene& scene);
