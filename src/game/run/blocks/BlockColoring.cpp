#include "game/run/blocks/BlockColoring.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/ThemeManager.h"

namespace BlockColoring {

void Show(MeshRenderer& renderer, int slot, const std::vector<MeshPtr>& meshByColor) {
    const RuntimeColorset& color = ThemeManager::Instance().runtimeColorSets.at(slot);
    renderer.materials.at(0) = color.ObsMaterial;
    if (!meshByColor.empty()) renderer.mesh = meshByColor.at(color.id);
}

std::vector<MaterialPtr> Recolored(std::vector<MaterialPtr> materials, const ColorSet& slot) {
    for (MaterialPtr& material : materials) {
        if (material && std::ranges::count(kColorableNames, material->name) > 0) {
            material = ThemeManager::Instance().runtimeColorSets.at(slot.id).ObsMaterial;
        }
    }
    return materials;
}

void Flash(MeshRenderer& renderer) {
    Material& own = renderer.OwnMaterial();
    own.SetColor(GlobalShaderProps::AmbientColor, kWhite);
    own.SetFloat(GlobalShaderProps::AmbientPower, 1);
}

}  // namespace BlockColoring
