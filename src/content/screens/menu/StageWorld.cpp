/*
 * Sets up the 3D side of the menu: the list of stages, the camera with its sky, and the row in
 * which the stage models stand. StageOf turns a chapter into a stage whose prefab calls
 * BuildStageModel when a model is needed. The menu controller receives all of this, along with the
 * spacing and timing of the row.
 */
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/StageModel.h"
#include "content/track/ChapterScene.h"
#include "engine/render/Camera.h"
#include "game/core/Names.h"
#include "game/data/records/Chapter.h"
#include "game/ui/menu/MainUIController.h"

namespace {

constexpr float kRise = 3;  // metres; the stage in focus floats at y = 0

/// The menu's air for each chapter, in display order: the top of the sky and its foot.
constexpr std::pair<Color, Color> kSkies[Chapter::kCount] = {
    {Rgb(0x3F8CFA), Rgb(0xCFE2F8)}, {Rgb(0x4A3FB0), Rgb(0xF7B7C8)}, {Rgb(0x23A596), Rgb(0xD9F3DA)},
    {Rgb(0xEC6F9F), Rgb(0xFFE6DC)}, {Rgb(0x17B2E8), Rgb(0xFFE5AC)}, {Rgb(0xE8705F), Rgb(0xFFE2B8)},
    {Rgb(0x149FDB), Rgb(0xC5F5F0)}, {Rgb(0x15123F), Rgb(0x6A48B8)}};

UIStageAsset::UIStage StageOf(const std::shared_ptr<Chapter>& chapter) {
    // The sorting order is used directly as an index, so it must lie between 0 and Chapter::kCount
    // - 1.
    const auto [top, bottom] = kSkies[chapter->MySortingOrder()];
    // The prefab's lambda holds its own shared_ptr, which keeps the chapter alive for as long as
    // the prefab exists. The foot of the sky doubles as the fog colour, so that distant parts fade
    // into it.
    UIStageAsset::UIStage stage{
        .name = chapter->chapterName,
        .modelPrefab = {chapter->MySceneName(), [chapter](SceneObject& model) { BuildStageModel(model, *chapter); }},
        .fogColor = bottom,
        .backGradient = {{{0, top}, {1, bottom}}}};
    const ChapterDescription* description = FindChapter(chapter->MySceneName());
    // A chapter without a description falls back to the moods of a default ChapterLook. The loop
    // binds to a member of a temporary, which keeps that temporary alive until the loop ends.
    for (const ChapterLook::Mood& mood : (description ? description->look() : ChapterLook{}).moods) {
        // The size is read before the push, so the ids count 0, 1, 2 and equal the positions in
        // the list.
        stage.ColorSets.push_back({.id = static_cast<int>(stage.ColorSets.size()), .color = mood.block});
    }
    return stage;
}

Camera& AddCamera(Scene& scene) {
    SceneObject& eye = scene.Add("Main Camera", {.position = {0, 7.0f, -20.2f}});
    eye.tag = Tags::kMainCamera;
    eye.LookAt({0, -0.1f, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 36;
    camera.sky = MakeMaterial("menu sky", kWhite, Shading::Sky);
    camera.sky->SetFloat("_Horizon", 0.36f);
    return camera;
}

}  // namespace

void AddStageWorld(const MenuFrame& frame) {
    MainUIController& menu = frame.menu;
    std::ranges::transform(Chapter::chapterArray, std::back_inserter(menu.stageAsset.stages), StageOf);
    menu.BackImage = AddCamera(frame.scene);
    menu.spawnContainer = frame.scene.Add("Stage Row", {.rotation = {0, kStageRowYaw, 0}}).AddChild("Stages");
    // The origin lies 3 m down and risingY is the same 3 m, so a stage that rises in full ends at
    // y = 0. Both have to come from kRise.
    menu.spawnOrigin = menu.spawnContainer->AddChild("Origin", {.position = {0, -kRise, 0}});
    menu.spawnSpaceZ = 8;
    menu.risingY = kRise;
    menu.moveTime = menu.colorTime = 0.4f;
}
