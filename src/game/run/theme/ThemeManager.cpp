/*
 * Copies the theme's authored materials and recolours the copies, so the authored ones keep their
 * look. Colour sets get private copies, while sky, rail, item and scenery materials go through a
 * static cache keyed by the authored name. At creation the copies are also gathered in one list,
 * whose fog is later blended together; the rail look and camera filter follow at start. Slots
 * index the shuffled colour sets but ids index the authored gradients and fog colours, so a slot
 * must pass through GetShuffledId before it reaches ChangeFogColor.
 */
#include "game/run/theme/ThemeManager.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/graphics/GraphicUtils.h"
#include "game/run/theme/GlobalShaderProps.h"

namespace {

using Props = GlobalShaderProps;

constexpr float kFogBlendSeconds = 0.2f;

}  // namespace

ThemeManager::MaterialCache& ThemeManager::matCache() {
    static MaterialCache cache;
    return cache;
}

MaterialPtr ThemeManager::RuntimeMaterialCache(const MaterialPtr& material) {
    if (!material) {
        Log::Info("RuntimeMaterialCache Param null");
        return nullptr;
    }
    // A copy has "cached" in its name and comes back as it is, so asking twice never makes a copy
    // of a copy. An authored name must not contain that word, or the material would be used
    // uncopied.
    if (material->name.find("cached") != std::string::npos) return material;
    if (MaterialPtr known = FindCache(material->name)) return known;
    auto copy = std::make_shared<Material>(*material);
    // With three copies in the cache, "Steel" becomes "Steel cached 3", but its key stays "Steel",
    // the name that the next request brings.
    copy->name = Format("{0} cached {1}", material->name, matCache().size());
    return matCache()[material->name] = copy;
}

MaterialPtr ThemeManager::FindCache(std::string_view name) {
    const auto found = matCache().find(name);
    return found == matCache().end() ? nullptr : found->second;
}

void ThemeManager::UseRuntimeMaterials(std::vector<MaterialPtr>& materials) {
    // Null entries stay in place, so positions in the list don't shift.
    for (MaterialPtr& material : materials) {
        if (material) material = RuntimeMaterialCache(material);
    }
}

void ThemeManager::UseRuntimeMaterials(const SceneObject& root) {
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) UseRuntimeMaterials(renderer->materials);
}

void ThemeManager::OnCreate() {
    Singleton::OnCreate();
    if (Camera* camera = Scene::Active().FindFirst<Camera>()) cameraTransform = camera->Object();
    for (const ColorSet& set : theme.ThemeColors) runtimeColorSets.emplace_back(set);
    runtimeFeverColor = RuntimeColorset(theme.FeverColor);
    // Has to come before the fog list is filled, which takes the pointers that this sets.
    CopyMaterials();

    for (const RuntimeColorset& set : runtimeColorSets) AddColorFogList(set.ObsMaterial);
    AddColorFogList(runtimeItemMats);
    AddColorFogList(runtimeEnvMats);
    // The sky's fog is that of every material without one of its own.
    AddColorFogList(
        std::array{runtimeRailMat, runtimeRailMat2, runtimeChangableEnvMat, superJumpPlateMat, runtimeSkyMat});

    if (theme.ThemeParticlePrefab) themeParticle = theme.ThemeParticlePrefab.Instantiate({.parent = cameraTransform});
}

void ThemeManager::CopyMaterials() {
    runtimeSkyMat = RuntimeMaterialCache(theme.SkyboxMaterial);
    runtimeRailMat = RuntimeMaterialCache(theme.RailMaterial);
    runtimeRailMat2 = RuntimeMaterialCache(theme.RailMaterial2);
    superJumpPlateMat = RuntimeMaterialCache(theme.SuperJumpMaterial);
    // The assignment copies the theme's list first, and the swap then works on that copy, so the
    // theme keeps its authored materials.
    UseRuntimeMaterials(runtimeItemMats = theme.ItemMaterials);
    UseRuntimeMaterials(runtimeEnvMats = theme.EnvMaterial);
    runtimeChangableEnvMat = RuntimeMaterialCache(theme.ChangableEnvMaterial);
}

void ThemeManager::OnDestroy() {
    // The cache is static and outlives the manager. Left filled, it would hand the next manager
    // materials that still carry this one's changes.
    matCache().clear();
}

void ThemeManager::ApplyTheme() {
    if (theme.ThemeRailMaterial && runtimeRailMat) {
        Props::CopyTex(Props::MainTex, *theme.ThemeRailMaterial, *runtimeRailMat);
        Props::CopyColors(Props::RimColorSet, *theme.ThemeRailMaterial, *runtimeRailMat);
        Props::CopyFloat(Props::RimPower, *theme.ThemeRailMaterial, *runtimeRailMat);
    }
    if (theme.ThemeRailMaterial2 && runtimeRailMat2) {
        Props::CopyColors(Props::RimColorSet, *theme.ThemeRailMaterial2, *runtimeRailMat2);
    }
    TintCameraFilter();
}

void ThemeManager::TintCameraFilter() {
    const SceneObject* filter = cameraTransform ? cameraTransform->Find("Circle Effect Filter") : nullptr;
    if (!filter) return;
    const auto sprites = filter->GetAllInChildren<SpriteRenderer>();
    // The two filter colours are matched to sprites by position, so with any other number of
    // sprites none is tinted.
    if (sprites.size() != 2) return;
    sprites[0]->color = theme.CameraSpriteFilter1;
    sprites[1]->color = theme.CameraSpriteFilter2;
}

void ThemeManager::ShuffleColorSet() {
    for (RuntimeColorset& set : runtimeColorSets) std::swap(set, Random::Pick(runtimeColorSets));
}

// The reverse of GetShuffledId: with the ids 2, 0, 1 in the slots, id 0 is found in slot 1, and
// slot 1 gives back id 0.
int ThemeManager::FindShuffledId(int originId) const {
    const auto found = std::ranges::find(runtimeColorSets, originId, &RuntimeColorset::id);
    return found == runtimeColorSets.end() ? -1 : static_cast<int>(found - runtimeColorSets.begin());
}

const RuntimeColorset& ThemeManager::RandomColor() const {
    return Random::Pick(runtimeColorSets);
}

// Takes an id, not a slot. The id of the fever colour, -1, has no gradient and makes the first
// lookup throw.
void ThemeManager::ChangeFogColor(int nextID) {
    const auto& sky = theme.BackgroundGradients.at(nextID).gradient.keys;
    GraphicUtils::LerpMultiColor({Props::TopColor, Props::BottomColor}, {sky.at(0).color, sky.at(1).color},
                                 kFogBlendSeconds, this, {runtimeSkyMat});
    GraphicUtils::LerpColor(Props::FogColor, theme.ShaderFogColors.at(nextID), kFogBlendSeconds, this,
                            fogColorMaterialList);
}

void ThemeManager::AddColorFogList(std::span<const MaterialPtr> materials) {
    for (const MaterialPtr& material : materials) AddColorFogList(material);
}

void ThemeManager::AddColorFogList(const MaterialPtr& material) {
    if (material) fogColorMaterialList.push_back(material);
}
