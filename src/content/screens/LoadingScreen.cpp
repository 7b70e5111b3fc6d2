/*
 * Builds the loading scene in code and registers the builder under the scene name that
 * LoadingSceneManager holds. The builder makes the canvas and the manager first; the Add functions
 * then hang widgets under the canvas and store them in the manager's fields, so that it can drive
 * them without a search by name. Progress and chapter pictures are two groups on one canvas, and
 * the fader comes last to lie over both.
 */
#include "content/screens/LoadingScreen.h"

#include "content/screens/common/Overlays.h"
#include "content/track/ChapterScene.h"
#include "content/widgets/Widgets.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/data/records/Chapter.h"
#include "game/run/flow/LoadingSceneManager.h"
#include "game/ui/common/LoadingStageTitle.h"
#include "game/ui/run/GUIManager.h"

namespace {

using namespace widgets;

constexpr int kMissions = 3;

void AddProgressPanel(SceneObject& canvas, LoadingSceneManager& loader) {
    loader.NormalLoadingPanel = AddGroup(canvas, "Progress");
    SceneObject& panel = loader.NormalLoadingPanel->Object();
    AddBackdrop(panel);
    Bob(AddIcon(panel, "Logo", Mid(0, 150, 420, 156), "logo").Object());
    loader.LoadingProgressBar = AddGauge(panel, "Ring", Mid(0, -90, 120, 120), {.color = kTeal, .width = 12});
    Turn(AddIcon(panel, "Snowflake", Mid(0, -90, 64, 64), "snowflake", kSky).Object(), {0, 0, -90});
    AddHeadline(panel, "Caption", Mid(0, -190, 400, 44), {.key = "loading", .size = 28});
}

/// The chapter's island floating in its own sky.
SceneObject& AddChapterPicture(SceneObject& panel, const std::string& scene) {
    SceneObject& picture = AddRect(panel, scene);
    const ChapterDescription* chapter = FindChapter(scene);
    // A scene name without a chapter still gets a picture, with a plain backdrop, so that
    // ChapterObjects keeps one entry for each name in sceneNameSorted and the positions in both
    // lists agree.
    if (!chapter) {
        AddBackdrop(picture);
        return picture;
    }
    const ChapterLook look = chapter->look();
    AddBackdrop(picture, look.moods[0].skyTop, look.moods[0].skyBottom);
    AddRays(picture, Mid(0, 50, 760, 760), kWhite.WithAlpha(0.35f));
    ModelView& view = AddModelView(picture, "Island", Mid(0, 30, 470, 430));
    Bob(view.Object(), {0, 8}, 2.6f);
    // The lean sits on a parent between the view's holder and the model, which leaves the rotation
    // of both at what it was.
    SceneObject& tilt = view.holder->AddChild("Tilt", {.rotation = {-20, 0, 0}});
    tilt.AddChild("Model").Add<MeshRenderer>(IslandOf(*chapter));
    return picture;
}

// Pushes one entry to each of the title's three lists per row, so that position i in startextList,
// starList and textList means the same mission. A row that skipped one of them would shift the
// later ones.
void AddMissions(SceneObject& parent, LoadingStageTitle& title) {
    constexpr float kRowHeight = 50;
    SceneObject& card = SlideIn(AddCard(parent, "Missions", Bottom(0, 150, 460, 186)), {0, -60}, 0.35f);
    title.starback = card.Require<UiRect>();
    for (int i = 0; i < kMissions; ++i) {
        // Rows are placed from the card's middle with y pointing up: for i = 0, 1, 2 the centres
        // lie at 53, 3 and -47. The 1 - i centres exactly three rows, so a change of kMissions
        // needs a new formula and a new card height.
        SceneObject& row =
            AddRect(card, Format("Mission {0}", i + 1), Mid(0, (1 - i) * kRowHeight + 3, 420, kRowHeight));
        // Both stars share this spot, and the earned one is added later, so it covers the open one
        // when shown.
        const Spot star = Left(24, 0, 34, 34);
        title.startextList.push_back(AddIcon(row, "Open", star, "star_empty").Object());
        title.starList.push_back(AddIcon(row, "Earned", star, "star").Object());
        title.textList.push_back(
            AddLabel(row, "Text", Inset(56, 2, 0, 2), {.size = 21, .align = Align::Left, .wrap = true}));
    }
}

void AddChapterPanel(SceneObject& canvas, LoadingSceneManager& loader) {
    loader.ChapterLoadingPanel = AddGroup(canvas, "Chapter");
    SceneObject& panel = loader.ChapterLoadingPanel->Object();
    // The pictures all fill the same panel, in the order of sceneNameSorted, and are added before
    // the stage title so that the title lies over them.
    for (const char* scene : Chapter::sceneNameSorted) loader.ChapterObjects.push_back(AddChapterPicture(panel, scene));

    loader.stageTitle = AddRect(panel, "Stage Title");
    auto& title = loader.stageTitle->Add<LoadingStageTitle>();
    SceneObject& heading = PopIn(AddRect(*loader.stageTitle, "Heading", Top(0, 140, 500, 200)), 0.2f);
    loader.ChapterTitle = AddHeadline(heading, "Name", Top(0, 44, 480, 80), {.size = 60});
    title.LevelText = AddHeadline(heading, "Level", Top(0, 106, 300, 40), {.size = 28});
    loader.ChapterStar = AddLabel(heading, "Difficulty", Top(0, 150, 300, 36), {.size = 26, .color = kWhite});
    AddMissions(*loader.stageTitle, title);
}

void BuildLoadingScreen(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    auto& loader = scene.Add("Loading Scene Manager").Add<LoadingSceneManager>();
    loader.ExitFadeDuration = 0.3f;
    loader.LoadCompleteDelay = 0.15f;
    AddProgressPanel(canvas, loader);
    AddChapterPanel(canvas, loader);
    // Added after both groups to cover them. The sheet takes AddFader's default alpha of 1, so the
    // scene starts black until the fader's alpha is lowered.
    canvas.Add<Carrowen::Pathwright::GUIManager>().Fader = AddFader(canvas);
}

}  // namespace

void RegisterLoadingScreen() {
    Scenes::Register(LoadingSceneManager::LoadingScreenSceneName, BuildLoadingScreen);
}
