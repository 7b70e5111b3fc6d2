/*
 * Sets up what the small runner levels share: managers, camera, score pill, and the cards for
 * pause and end. AddPlayground comes first, since the controls object it returns is the parent
 * that AddMainActionArea and AddArrowButtons take. Buttons reach the game in two ways, through the
 * LevelSelector on the canvas or through the action name of an ActionButton.
 */
#include "content/workshop/runners/Playground.h"

#include "content/track/ChapterTheme.h"
#include "content/track/TrackKit.h"
#include "content/widgets/Widgets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ActionButton.h"
#include "game/core/Names.h"
#include "game/progression/missions/AchievementRules.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelSelector.h"
#include "game/run/theme/ThemeManager.h"
#include "game/ui/run/GUIManager.h"

using namespace widgets;

namespace workshop {

namespace {

using Carrowen::Pathwright::GUIManager;

PlaygroundLevel& AddLevel(Scene& scene, const ChapterLook& look, float speed) {
    // The level manager shuffles a theme's colours; nothing here wears them.
    auto& themes = scene.Add("Theme Manager").Add<ThemeManager>();
    themes.theme = MakeTheme(std::make_shared<TrackKit>(look));
    themes.SetEnabled(false);

    scene.Add("Achievements").Add<Carrowen::Pathwright::AchievementRules>();
    scene.Add("Game Manager").Add<GameManager>();
    auto& level = scene.Add("Level Manager").Add<PlaygroundLevel>();
    // The acceleration is sized to close the gap to the top speed in 60 units of time, whatever
    // the start: a speed of 12 gives a top of 18 and a gain of 0.1.
    level.InitialSpeed = speed;
    level.MaximumSpeed = speed * 1.5f;
    level.SpeedAcceleration = speed / 120;
    level.RecycleBounds = {{30, 10, 30}, {40, 15, 40}};
    return level;
}

/// A card with one way on, and one out to the start screen.
Button& AddChoiceCard(SceneObject& canvas, Ref<SceneObject>& screen, const char* name, const char* titleKey,
                      const char* icon, LevelSelector& selector) {
    const Dialog dialog = AddDialog(canvas, name, {.size = {400, 190}, .titleKey = titleKey});
    // The caller's slot in GUIManager gets the dialog while it is switched off, so the card stays
    // out of sight until something shows it through that slot.
    screen = Hidden(dialog.root);
    AddIconButton(dialog.card, "Home Btn", BottomLeft(72, 70, 84, 72), "home", kViolet)
        .onClick.Add(selector, [&selector] { selector.GoToLevel(); });
    return AddIconButton(dialog.card, std::string(name) + " Btn", BottomRight(150, 70, 240, 72), icon, kTeal);
}

SceneObject& AddInterface(Scene& scene, const std::string& hintKey) {
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    auto& gui = canvas.Add<GUIManager>();
    SceneObject& hud = AddRect(canvas, "HUD");
    gui.InGameUIScreen = hud;
    // Added before the signpost and the score pill so that it lies below them, as the header
    // promises for Playground::controls.
    SceneObject& controls = AddRect(hud, "Controls");
    AddSignpost(hud, hintKey);
    gui.PointsText = AddPill(hud, "Points", TopRight(116, 122, 204, 40), "coin");

    auto& selector = canvas.Add<LevelSelector>();
    AddChoiceCard(canvas, gui.PauseScreen, "Resume", "workshop.paused", "play", selector)
        .onClick.Add(selector, [&selector] { selector.Resume(); });
    // Looks up the active scene at the click, so the same card restarts whichever playground it
    // sits in.
    AddChoiceCard(canvas, gui.GameOverScreen, "Again", "workshop.crashed", "restart", selector)
        .onClick.Add(selector, [] { Open(std::string(Scenes::ActiveName())); });
    // Must follow the call above that fills GameOverScreen; both states then show the same card.
    gui.WaitReviveScreen = gui.GameOverScreen;
    return controls;
}

void AddArrowButton(SceneObject& controls, const char* action, const Spot& spot, std::string_view icon) {
    SceneObject& object =
        AddPanel(controls, std::string(action) + " Btn", spot, {.color = kTeal, .radius = 28, .lip = 7, .gloss = true})
            .Object();
    AddIcon(object, "Icon", Sized(56, 56), icon);
    auto& button = object.Add<ActionButton>();
    button.action = action;
    button.silent = true;
    button.sink = 6;
}

}  // namespace

Playground AddPlayground(Scene& scene, const ChapterLook& look, const PlaygroundPlan& plan) {
    // A braced list is evaluated from left to right, so the managers exist before the camera and
    // the interface. The order must match the fields of Playground.
    return {AddLevel(scene, look, plan.speed), AddOutdoorCamera(scene, look, plan.camera),
            AddInterface(scene, plan.hintKey)};
}

void AddMainActionArea(SceneObject& controls) {
    auto& area = AddRect(controls, "MainActionButton").Add<ActionButton>();
    area.action = ActionNames::kMainAction;
    area.silent = true;
}

void AddArrowButtons(SceneObject& controls) {
    AddArrowButton(controls, ActionNames::kLeft, BottomLeft(95, 85, 140, 100), "arrow_left");
    AddArrowButton(controls, ActionNames::kRight, BottomRight(95, 85, 140, 100), "arrow_right");
}

// Sets no more than position, tag and layer; shape and behaviour are left to the caller.
SceneObject& AddPlayer(Scene& scene, Vec3 position) {
    SceneObject& player = scene.Add("Player", {position});
    player.tag = Tags::kPlayer;
    player.SetLayer(LayerNames::kPlayer);
    return player;
}

}  // namespace workshop
