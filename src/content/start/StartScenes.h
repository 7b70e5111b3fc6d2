#pragma once

class Scene;

/// The scenes "Intro" and "Opening".
void RegisterStartScenes();

/// The mission manager, and the board icons that the game data manager hands out.
void AddDataServices(Scene& scene);
