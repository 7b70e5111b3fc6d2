#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/run/theme/ColorSet.h"
#include "game/run/track/TolvriderMapAsset.h"

struct GradientSet {
    Gradient gradient;  // its first two keys are the sky's top and bottom
};

/// The items that a gold coin may turn into. They are rolled by the chances of `GlobalProperties`, not by these.
struct ThemeAssetItem {
    float ArtifactPercent = 0.15f;
    Template ArtifactPrefab;
    float MagnetPercent = 0.15f;
    Template MagnetPrefab;
    float HeartPercent = 0.13f;
    Template HeartPrefab;
    float FlyPercent = 0.12f;
    Template FlyPrefab;
    float AdBoxPercent = 0.1f;
    Template AdBox5MinPrefab;
    Template AdBox30MinPrefab;
    Template AdBox120MinPrefab;
    Template AdBox360MinPrefab;
    float RocketPercent = 0.12f;
    Template RocketPrefab;
};

/// A chapter's look, as authored.
struct ThemeAsset {
    std::vector<ColorSet> ThemeColors;  // in id order
    ColorSet FeverColor{.id = -1};
    std::vector<GradientSet> BackgroundGradients;  // by colour id
    MaterialPtr SkyboxMaterial;
    std::vector<Color> ShaderFogColors;  // by colour id
    /// The key points of the world bend.
    std::vector<Vec2> MapCurves{{-30, 10}, {20, 5}, {-40, -5}, {10, -30}, {30, -10}};
    MaterialPtr RailMaterial;
    MaterialPtr RailMaterial2;
    // The sources of the rail materials' texture and rim.
    MaterialPtr ThemeRailMaterial;
    MaterialPtr ThemeRailMaterial2;
    MaterialPtr SuperJumpMaterial;
    std::vector<MaterialPtr> EnvMaterial;
    MaterialPtr ChangableEnvMaterial;  // takes the rim of the hero's colour
    Color CameraSpriteFilter1;
    Color CameraSpriteFilter2;
    Template ThemeParticlePrefab;  // rides on the camera
    std::vector<MaterialPtr> ItemMaterials;
    std::vector<Kestrow::Pool::TolvDecoObject> EasyDecoPrefabList;
    std::vector<Kestrow::Pool::TolvDecoObject> NormalDecoPrefabList;
    std::vector<Kestrow::Pool::TolvDecoObject> HardDecoPrefabList;
    ThemeAssetItem itemAsset;
};
