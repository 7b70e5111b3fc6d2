/*
 * Swaps authored materials for the theme's cached copies, the sky at creation and the mesh
 * renderers at start.
 */
#include "game/run/theme/RuntimeChangeMaterial.h"

#include "engine/render/Camera.h"
#include "game/run/theme/ThemeManager.h"

void RuntimeChangeMaterial::OnStart() {
    ThemeManager::UseRuntimeMaterials(Object());
}

void RuntimeChangeSkybox::OnCreate() {
    if (changeableSkybox) changeableSkybox->sky = ThemeManager::RuntimeMaterialCache(changeableSkybox->sky);
}
