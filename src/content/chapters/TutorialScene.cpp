/*
 * Builds the guided ride on top of an ordinary chapter scene, and registers it along with the
 * piece that marks where a lesson sits on the track. BuildTutorial lets BuildChapterScene do the
 * bulk, then adjusts the level, the pool and the HUD it produced, and hands the pool's object to
 * the guide.
 */
#include "content/chapters/TutorialScene.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/screens/tutorial/Lessons.h"
#include "content/screens/tutorial/TutorialGuide.h"
#include "content/track/ChapterScene.h"
#include "content/track/PieceKind.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/track/MultipleObjectPooler.h"
#include "game/ui/run/GUIManager.h"
#include "game/ui/tutorial/TutorialLevel.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace {

void BuildLesson(SceneObject& section, const PieceSpot& spot, TrackKit&) {
    section.tag = Tags::kTutorialSection;
    section.Add<TutorialLevel>().index = static_cast<int>(spot["index"]);
    // Centred at half its height, so it stands on the ground; 2 deep around z 1, it covers the
    // section from z 0 to 2.
    AddTriggerBox(section, {2 * track::kOuterHalfWidth, track::kSkyHeight, 2}, {0, track::kSkyHeight / 2, 1});
}

std::string CheckLesson(const PieceSpot& spot) {
    return spot["index"] >= 0 && spot["index"] < kLessonCount ? "" : "there is no lesson of that index";
}

/// The guide brings its own pause button, and the ride has no distance to reach.
void TrimHud(Carrowen::Pathwright::GUIManager& gui) {
    gui.PauseBtn->SetActive(false);
    // Cleared only after the call that hides the button through it.
    gui.PauseBtn = nullptr;
    for (const char* name : {"Photo Btn", "Distance"}) gui.InGameUIScreen->At(name).SetActive(false);
}

void BuildTutorial(Scene& scene) {
    constexpr float kNever = 100'000;  // metres
    // All four thresholds lie 100 km out, so the ride keeps its opening difficulty.
    const ChapterParts parts = BuildChapterScene(
        scene, {.look = ArcticLook, .tracks = {"tutorial"}, .thresholds = {kNever, kNever, kNever, kNever}});
    parts.level.IsTutorial = true;
    parts.pool.PoolingMethod = Carrowen::Tools::PoolingMethods::OriginalOrder;
    // Inactive objects are included because a GUI still switched off would otherwise be missed,
    // and the result is dereferenced unchecked.
    TrimHud(*scene.FindFirst<Carrowen::Pathwright::GUIManager>(Inactive::Include));
    AddTutorialGuide(scene).tutorialLevels = {parts.pool.Object()};
}

}  // namespace

void RegisterTutorial() {
    PieceKinds::Register(
        {.name = "lesson", .spans = true, .options = {{"index", 0}}, .build = BuildLesson, .check = CheckLesson});
    Scenes::Register(SceneNames::kTutorial, BuildTutorial);
}
