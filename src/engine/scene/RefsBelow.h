#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// The components on and below an object, in a form that can be kept.
template <class T>
std::vector<Ref<T>> RefsBelow(const SceneObject& root, Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = root.GetAllInChildren<T>(inactive);
    return {found.begin(), found.end()};
}
