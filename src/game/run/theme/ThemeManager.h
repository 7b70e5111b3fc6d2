#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/run/theme/ThemeAsset.h"

/// Turns a chapter's theme into the run's colours and materials. The sky and the fog follow the hero's colour.
class ThemeManager : public Carrowen::Tools::Singleton<ThemeManager> {
public:
    using MaterialCache = std::map<std::string, MaterialPtr, std::less<>>;

    ThemeAsset theme;

    /// By slot. Shuffled once a run, so that the same block shows another colour in the next.
    std::vector<RuntimeColorset> runtimeColorSets;
    RuntimeColorset runtimeFeverColor;
    MaterialPtr runtimeSkyMat;
    std::vector<MaterialPtr> runtimeItemMats;
    std::vector<MaterialPtr> runtimeEnvMats;
    MaterialPtr runtimeChangableEnvMat;
    MaterialPtr runtimeRailMat;
    MaterialPtr runtimeRailMat2;
    MaterialPtr superJumpPlateMat;
    Ref<SceneObject> themeParticle;

    /// The scene's one copy of the materials of that name, so that a change to it reaches every user.
    static MaterialPtr RuntimeMaterialCache(const MaterialPtr& material);
    /// Replaces each material of the list by its copy.
    static void UseRuntimeMaterials(std::vector<MaterialPtr>& materials);
    /// The same for the mesh renderers on and below an object.
    static void UseRuntimeMaterials(const SceneObject& root);
    /// The copy made of the material of that name, or null.
    static MaterialPtr FindCache(std::string_view name);
    static MaterialCache& matCache();

    const std::vector<ColorSet>& originalSets() const { return theme.ThemeColors; }
    int colorLength() const { return static_cast<int>(runtimeColorSets.size()); }
    void ShuffleColorSet();
    /// The slot that holds the colour of that id, or -1.
    int FindShuffledId(int originId) const;
    /// The id of the colour in that slot.
    int GetShuffledId(int index) const { return runtimeColorSets.at(index).id; }
    const RuntimeColorset& RandomColor() const;
    void UpdateCharacterColor(const RuntimeColorset& set) { currCharacterColorSet = set; }
    Color GetCurrentCharacterColor() const { return currCharacterColorSet.color; }

    /// Blends the sky and the fog to those of a colour id.
    void ChangeFogColor(int nextID);
    /// Null materials are left out.
    void AddColorFogList(std::span<const MaterialPtr> materials);
    void AddColorFogList(const MaterialPtr& material);
    void ApplyTheme();

    void OnCreate() override;
    void OnStart() override { ApplyTheme(); }
    void OnDestroy() override;

private:
    void CopyMaterials();
    void TintCameraFilter();

    Ref<SceneObject> cameraTransform;
    std::vector<MaterialPtr> fogColorMaterialList;
    RuntimeColorset currCharacterColorSet;
};
