#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Scene;

/// A load that lets the present scene go on until it is allowed to take over.
struct SceneLoad {
    float progress = 0;  // stops at 0.9 while the activation is held
    bool allowActivation = true;
    bool done = false;
};

/// The catalogue of scenes. Names match whatever their case; loading an unknown one throws.
namespace Scenes {

/// `build` adds and wires the scene's objects. No hook runs before it has returned.
void Register(std::string name, std::function<void(Scene&)> build);
bool Exists(std::string_view name);
std::vector<std::string> Names();
const std::string& ActiveName();

/// Replaces the scene as the next frame begins.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

/// For the frame loop. Tells whether the scene changed.
bool ApplyPendingLoad();

}  // namespace Scenes
