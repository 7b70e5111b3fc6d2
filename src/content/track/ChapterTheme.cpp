/*
 * Fills a `ThemeAsset` from a chapter's look, so that the game's theme code draws its colours,
 * materials and prefabs from the kit. Colours and materials are made at once, while items and
 * scenery become templates whose lambdas hold the kit and fill an object when they are run.
 */
#include "content/track/ChapterTheme.h"

#include "content/track/Segments.h"
#include "content/track/pieces/ItemPieces.h"
#include "game/run/blocks/BlockColoring.h"
#include "game/run/theme/GlobalShaderProps.h"

namespace {

using KitPtr = std::shared_ptr<TrackKit>;

constexpr int kDecorations = 12;

MaterialPtr Sky(const ChapterLook::Mood& mood) {
    MaterialPtr sky = MakeMaterial("sky", kWhite, Shading::Sky);
    sky->SetColor(GlobalShaderProps::TopColor, mood.skyTop);
    sky->SetColor(GlobalShaderProps::BottomColor, mood.skyBottom);
    sky->SetColor(GlobalShaderProps::FogColor, mood.fog);
    return sky;
}

ThemeAssetItem Items(const KitPtr& kit) {
    // The outer lambda may borrow `kit`, as it is used only within this function. The inner one
    // copies `kit` and `type`, because the templates outlive the call.
    const auto look = [&](ItemType type) {
        return Template("Item", [kit, type](SceneObject& holder) { AddItemLook(holder, type, *kit); });
    };
    return {
        .ArtifactPrefab = look(ItemType::Artifact),
        .MagnetPrefab = look(ItemType::Magnet),
        .HeartPrefab = look(ItemType::Health),
        .FlyPrefab = look(ItemType::Fly),
        .AdBox5MinPrefab = look(ItemType::AdBox5Min),
        .AdBox30MinPrefab = look(ItemType::AdBox30Min),
        .AdBox120MinPrefab = look(ItemType::AdBox120Min),
        .AdBox360MinPrefab = look(ItemType::AdBox360Min),
        .RocketPrefab = look(ItemType::Rocket),
    };
}

}  // namespace

ThemeAsset MakeTheme(const KitPtr& kit) {
    const ChapterLook& look = kit->look;
    // Ids from 0 up belong to the block colours added below, so -1 keeps fever apart from them.
    ThemeAsset theme{
        .FeverColor = {-1, look.fever, MakeMaterial("fever", look.fever)},
        .SkyboxMaterial = Sky(look.moods[0]),
        .MapCurves = look.bend,
        .RailMaterial = HeroColorMaterial(),
        .SuperJumpMaterial = PanelMaterial(),
        .itemAsset = Items(kit),
    };
    // The lists are filled in step, so at this point one index gives the block colour, gradient
    // and fog of the same mood.
    for (int id = 0; id < track::kColorCount; ++id) {
        const ChapterLook::Mood& mood = look.moods[id];
        const std::string name(BlockColoring::kColorableNames[id]);
        theme.ThemeColors.push_back({id, mood.block, MakeMaterial(name, mood.block)});
        theme.BackgroundGradients.push_back({{{{0, mood.skyTop}, {1, mood.skyBottom}}}});
        theme.ShaderFogColors.push_back(mood.fog);
    }
    if (look.air) theme.ThemeParticlePrefab = {"Air", look.air};

    // The deal number seeds the shuffle in `AddScenery`, so each template lays the same slices in
    // its own fixed order.
    for (int deal = 0; deal < kDecorations; ++deal) {
        theme.EasyDecoPrefabList.push_back({
            .MapSize = static_cast<int>(track::kSegmentLength) / Kestrow::Pool::kMapSizeUnit,
            .DecoPrefab = {"Scenery", [kit, deal](SceneObject& holder) { AddScenery(holder, 0, deal, *kit); }},
        });
    }
    // This copies the list, so it has to follow the loop that fills it.
    theme.NormalDecoPrefabList = theme.HardDecoPrefabList = theme.EasyDecoPrefabList;
    return theme;
}
