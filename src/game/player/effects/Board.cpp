/*
 * Switches a board's coloured parts to runtime materials, tints its deck and hides its effects.
 */
#include "game/player/effects/Board.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/ThemeManager.h"

void Board::SetRuntimeMaterials() {
    // Empty entries fail both casts and are passed over. A mesh hands over its whole material
    // list, a trail its single material.
    for (Drawable* renderer : BoardColorRenderer) {
        if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) ThemeManager::UseRuntimeMaterials(mesh->materials);
        if (auto* trail = dynamic_cast<TrailRenderer*>(renderer)) {
            trail->material = ThemeManager::RuntimeMaterialCache(trail->material);
        }
    }
}

void Board::SetTintColor(Color tintColor) {
    BoardRenderer->OwnMaterial().SetColor(GlobalShaderProps::TintColor, tintColor);
}

void Board::ParticleOff() {
    if (ParticleObject) ParticleObject->SetActive(false);
    for (const auto& renderer : BoardColorRenderer) {
        if (renderer) renderer->Object().SetActive(false);
    }
}
