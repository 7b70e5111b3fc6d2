/*
 * Looks up a theme material for each filled slot of the given renderers: by target name where the
 * slot's name matches the swap, otherwise by the material itself.
 */
#include "game/run/dressing/DynamicMaterialObject.h"

#include "engine/render/MeshRenderer.h"
#include "game/run/theme/ThemeManager.h"

void DynamicMaterialObject::MakeCache(const std::vector<Ref<MeshRenderer>>& meshes) const {
    for (const auto& renderer : meshes) {
        if (!renderer) continue;
        // A reference, so the assignment changes the renderer's own slot.
        for (MaterialPtr& material : renderer->materials) {
            if (!material) continue;
            material = material->name == SwapMaterials.OriginalMaterialName
                           ? ThemeManager::FindCache(SwapMaterials.TargetMaterialName)
                           : ThemeManager::RuntimeMaterialCache(material);
        }
    }
}
