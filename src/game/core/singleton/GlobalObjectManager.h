#pragma once

#include <memory>

#include "game/core/singleton/IGlobalObject.h"

class SceneObject;

namespace Morrin::Kelsap {

/// Keeps global objects, and scene objects that are to outlive scene loads, until they are all released together.
class GlobalObjectManager {
public:
    static void Retain(std::shared_ptr<IGlobalObject> globalObject);
    static void Retain(SceneObject& sceneObject);
    static void Release();
    /// Hands the memory of dropped resources back to the system.
    static void ResourcesCleanUp();
};

}  // namespace Morrin::Kelsap
