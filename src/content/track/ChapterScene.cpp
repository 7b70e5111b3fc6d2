/*
 * Turns a chapter's description into a playable scene, and keeps the table of registered chapters.
 * `RegisterChapter` stores the description and registers a builder that looks it up by name.
 * `BuildChapterScene` then makes one `TrackKit` from the look, which theme, managers and pool
 * share by pointer. An endless chapter draws on other chapters' entries in the same table, so
 * those must be registered before its scene is built.
 */
#include "content/track/ChapterScene.h"

#include <map>

#include "content/hero/Controls.h"
#include "content/hero/Hero.h"
#include "content/screens/RunInterface.h"
#include "content/track/ChapterTheme.h"
#include "content/track/Segments.h"
#include "content/track/pieces/BlockPieces.h"
#include "content/track/pieces/Gates.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/progression/missions/AchievementRules.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/camera/StayUnderCamera.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/CurveShaderComponent.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/run/theme/RuntimeChangeMaterial.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/track/InfinityObjectPooler.h"
#include "game/run/track/TolvriderSpawner.h"

namespace {

using Carrowen::Tools::InfinityObjectPooler;
using Carrowen::Tools::MultipleObjectPooler;
using KitPtr = std::shared_ptr<TrackKit>;

constexpr float kGoalDistance = 1500;  // of a scene that is started on its own

std::map<std::string, ChapterDescription, std::less<>>& Chapters() {
    // A local static is made on first use, so chapters may register during static initialisation
    // in any order. `std::less<>` lets `FindChapter` search by `string_view` without building a
    // string.
    static std::map<std::string, ChapterDescription, std::less<>> chapters;
    return chapters;
}

LevelManager& AddManagers(Scene& scene, const KitPtr& kit) {
    scene.Add("Achievement Rules").Add<Carrowen::Pathwright::AchievementRules>();
    scene.Add("Game Manager").Add<GameManager>();
    auto& level = scene.Add("Level Manager").Add<LevelManager>();
    level.StartingPosition = scene.Add("Starting Position");
    level.ControlScheme = LevelManager::Controls::Kestrow;
    // The lambda holds the kit by shared pointer, which keeps it alive for as long as the prefab
    // exists.
    level.newRecordPrefab = {"Best Distance", [kit](SceneObject& marker) { BuildBestMarker(marker, *kit); }};
    scene.Add("World Bend").Add<CurveShaderComponent>();
    return level;
}

SceneObject& AddCamera(Scene& scene, const ChapterLook& look, const MaterialPtr& sky) {
    SceneObject& object = scene.Add("Main Camera", {.rotation = {17, 0, 0}});
    object.tag = Tags::kMainCamera;
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 64;
    camera.sky = sky;
    camera.fogStart = look.fogStart;
    camera.fogEnd = look.fogEnd;
    camera.horizonDrop = look.horizonDrop;
    camera.light = look.light;
    object.Add<RuntimeChangeSkybox>().changeableSkybox = camera;
    object.Add<CameraBlur>().SetEnabled(false);

    // Following lags by about a tenth of a second, so the view also opens up with the hero's own speed.
    auto& follow = object.Add<CameraBehavior>();
    follow.FollowsPlayerX = follow.FollowsPlayerZ = true;
    follow.CameraCanOnlyMoveWithinBounds = false;
    follow.CameraSpeed = 11;
    follow.cameraPositionDiffFromPlayer = {0, 1.5f, 0};
    // Between the two zooms the camera rises by 0.5 and falls back by 0.6.
    follow.MinimumZoom = {0, 1.9f, -4.35f};
    follow.MaximumZoom = {0, 2.4f, -4.95f};
    follow.RocketCamOffset = {0, 2.6f, -7};
    AddFeverStreaks(object);
    return object;
}

// An empty `endlessOver` selects the plain pooler with the chapter's own tracks. The endless
// pooler derives from it, so callers get the same reference type either way.
MultipleObjectPooler& AddPool(SceneObject& track, const ChapterDescription& chapter, const KitPtr& kit) {
    if (chapter.endlessOver.empty()) {
        auto& pool = track.Add<MultipleObjectPooler>();
        pool.mapAsset = LoadTracks(chapter.tracks, kit);
        return pool;
    }
    auto& pool = track.Add<InfinityObjectPooler>();
    const std::array levels{&pool.level1mapAsset, &pool.level2mapAsset, &pool.level3mapAsset, &pool.level4mapAsset,
                            &pool.level5mapAsset, &pool.level6mapAsset, &pool.level7mapAsset};
    // Level 1 takes the tracks of the first scene listed, level 7 those of the seventh. `at`
    // throws if fewer than seven are listed or if one is not registered.
    for (size_t i = 0; i < levels.size(); ++i) {
        *levels[i] = LoadTracks(Chapters().at(chapter.endlessOver.at(i)).tracks, kit);
    }
    return pool;
}

Kestrow::TolvriderSpawner& AddSpawner(SceneObject& track, const ChapterDescription& chapter) {
    auto& spawner = track.Add<Kestrow::TolvriderSpawner>();
    spawner.OnlySpawnWhileGameInProgress = false;
    spawner.MaximumZGap = 0;
    spawner.DistanceToChangeEasyLevel = chapter.thresholds.easy;
    spawner.DistanceToChangeNormalLevel = chapter.thresholds.normal;
    spawner.DistanceToChangeHardLevel = chapter.thresholds.hard;
    spawner.DistanceToChangeHardcoreLevel = chapter.thresholds.hardcore;
    spawner.DistanceToEnd = kGoalDistance;
    // This is the same test as in `AddPool`, so the spawner's mode always matches the type of the
    // pooler beside it.
    spawner.isInfinityMode = !chapter.endlessOver.empty();
    return spawner;
}

}  // namespace

ChapterParts BuildChapterScene(Scene& scene, const ChapterDescription& chapter) {
    // The look is made afresh for each build. The kit lives as long as something holds it: the
    // prefabs made below or the returned parts.
    const auto kit = std::make_shared<TrackKit>(chapter.look());

    // The order counts: the level manager shuffles the theme's colours, and the pool builds with them.
    scene.Add("Shader Properties").Add<GlobalShaderProps>();
    // The assignment yields the manager's own member, so `theme` refers to that and not to a
    // temporary, and it shows later changes such as the shuffle.
    const ThemeAsset& theme = scene.Add("Theme Manager").Add<ThemeManager>().theme = MakeTheme(kit);
    LevelManager& level = AddManagers(scene, kit);
    SceneObject& camera = AddCamera(scene, kit->look, theme.SkyboxMaterial);
    if (kit->look.skyline) {
        SceneObject& skyline = scene.Add("Skyline");
        skyline.Add<StayUnderCamera>();
        kit->look.skyline(skyline);
    }
    // The prefabs point to the kit and do not copy it, so it can still be completed after
    // `MakeTheme`. Doing so before `AddPool` means that whatever the pool builds finds the shards
    // in place.
    kit->shards = AddShards(scene.Add("Shards"));

    SceneObject& track = scene.Add("Track");
    MultipleObjectPooler& pool = AddPool(track, chapter, kit);
    Kestrow::TolvriderSpawner& spawner = AddSpawner(track, chapter);

    AddHeroInput(scene);
    AddRunInterface(scene);
    return {level, spawner, pool, camera, kit};
}

void RegisterChapter(ChapterDescription chapter) {
    // Copied first, because the move leaves `chapter.scene` unspecified and the name is still
    // needed below.
    const std::string name = chapter.scene;
    Chapters()[name] = std::move(chapter);
    // The builder captures the name and not the description, so it uses what the table holds when
    // the scene is built. Registering a scene name again replaces its description.
    Scenes::Register(name, [name](Scene& scene) { BuildChapterScene(scene, Chapters().at(name)); });
}

const ChapterDescription* FindChapter(std::string_view scene) {
    const auto found = Chapters().find(scene);
    return found == Chapters().end() ? nullptr : &found->second;
}

MeshPtr IslandOf(const ChapterDescription& chapter) {
    static std::map<std::string, MeshPtr> islands;
    // A name seen for the first time gets a null entry here, which the test below takes as not yet
    // built. The cache goes by scene name alone, so a different look under the same name still
    // returns the first mesh.
    MeshPtr& island = islands[chapter.scene];
    if (!island) {
        MeshBuilder mesh;
        chapter.look().island(mesh);
        island = mesh.Build();
    }
    return island;
}
