#pragma once

class Scene;

/// Enters every scene and template in the engine's catalogues, and sets what holds for the whole game:
/// key bindings, and which layers meet.
void RegisterContent();

/// Adds the services that outlive scene loads, at every launch and ahead of the first scene.
void AddLaunchObjects(Scene& scene);
