#include "game/core/singleton/GlobalObjectManager.h"

#include <malloc.h>

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Morrin::Kelsap {
namespace {

std::vector<std::shared_ptr<IGlobalObject>> globalObjects;
std::vector<Ref<SceneObject>> sceneObjects;

}  // namespace

void GlobalObjectManager::Retain(std::shared_ptr<IGlobalObject> globalObject) {
    globalObjects.push_back(std::move(globalObject));
}

void GlobalObjectManager::Retain(SceneObject& sceneObject) {
    sceneObject.KeepAcrossLoads();
    sceneObjects.emplace_back(sceneObject);
}

void GlobalObjectManager::Release() {
    for (const auto& globalObject : std::exchange(globalObjects, {})) globalObject->Release();
    for (const auto& sceneObject : std::exchange(sceneObjects, {})) {
        if (sceneObject) sceneObject->Destroy();
    }
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {
    // The engine frees a resource with its last holder, so only the heap's spare pages are left to give back.
    malloc_trim(0);
}

}  // namespace Morrin::Kelsap
