/*
 * Dresses blocks in the colours of the current run and plays the flash with which they vanish. A
 * slot is an index into the theme's runtimeColorSets, and the entry found there supplies the
 * material.
 */
#include "game/run/blocks/BlockColoring.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/ThemeManager.h"

namespace BlockColoring {

void Show(MeshRenderer& renderer, int slot, const std::vector<MeshPtr>& meshByColor) {
    const RuntimeColorset& color = ThemeManager::Instance().runtimeColorSets.at(slot);
    renderer.materials.at(0) = color.ObsMaterial;
    // The mesh goes by the colour's own id and not by the slot: if slot 0 holds the colour with id
    // 2, the block gets mesh 2.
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

Routine FlashAway(Ref<SceneObject> block, std::vector<Ref<MeshRenderer>> renderers, float seconds) {
    constexpr float kWhiteShare = 0.55f;
    constexpr float kLastSize = 0.3f;
    for (const auto& renderer : renderers) {
        Material& own = renderer->OwnMaterial();
        own.SetColor(GlobalShaderProps::AmbientColor, kWhite);
        own.SetFloat(GlobalShaderProps::AmbientPower, kWhiteShare);
    }
    const Vec3 size = block->LocalScale();
    // The clamp holds the size at 0.3 when a frame overshoots the end; halfway through it is 0.65.
    // With zero seconds the loop is skipped, so nothing is divided by zero.
    for (const float start = Time::SinceSceneLoad(); Time::SinceSceneLoad() < start + seconds;) {
        co_await NextFrame();
        block->SetLocalScale(size * Lerp(1.0f, kLastSize, Clamp01((Time::SinceSceneLoad() - start) / seconds)));
    }
    block->SetActive(false);
    // Restored only once hidden, so that the full size does not flash up.
    block->SetLocalScale(size);
}

}  // namespace BlockColoring
