#pragma once

class Scene;

/// Adds the services that last as long as the game runs: language, sound, and the store's SDK.
void AddCoreServices(Scene& scene);
