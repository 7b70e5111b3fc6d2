/*
 * Builds the splash, start and camp scenes out of canvases and the components that run them.
 * Splash and start name the scene that follows them, kStartScreen and then kMenu. Start and camp
 * share the floating island as their background. The camp card lists the tutorials, and its help
 * button opens a hint over the canvas whose callback brings up the guide text.
 */
#include "content/chapters/arctic/ArcticLook.h"
#include "content/screens/common/Overlays.h"
#include "content/start/Stagecraft.h"
#include "content/track/ChapterScene.h"
#include "content/widgets/Widgets.h"
#include "content/workshop/common/WorkshopKit.h"
#include "content/workshop/screens/ScreenScenes.h"
#include "engine/input/Actions.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ActionButton.h"
#include "game/core/Names.h"
#include "game/core/audio/BackgroundMusic.h"
#include "game/run/flow/SplashScreen.h"
#include "game/run/flow/StartScreen.h"
#include "game/ui/common/AnimatedGuide.h"
#include "game/ui/menu/stages/LookAtCemeraObject.h"
#include "game/ui/run/GUIManager.h"
#include "game/ui/tutorial/BasecampUI.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialConfirm.h"
#include "game/ui/tutorial/TutorialNavBtn.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

using namespace widgets;

namespace {

/// Arctic in small, swaying in the sky; `height` moves it up the screen, in metres.
void AddFloatingIsland(Scene& scene, float height) {
    // From 5.6 m up and 14 m back, a tilt of 18 degrees makes the view's axis cross the island's
    // place at about 5.6 - 14 * tan(18°) = 1.05 m. A height of -0.6 therefore sits below the
    // middle, leaving room for the logo, and 1.6 sits above it, clear of the camp card.
    Camera& camera = AddFilmCamera(scene.Add("Main Camera", {{0, 5.6f, -14}, {18, 0, 0}}), ArcticLook());
    camera.fieldOfView = 48;
    camera.sky->SetFloat("_Horizon", 0.1f);
    SceneObject& island = Rock(Bob(scene.Add("Island", {kUp * height}), {0, 0.12f}, 4), 1.5f, 7);
    island.Add<MeshRenderer>(IslandOf(*FindChapter("Arctic")));
    island.Add<LookAtCemeraObject>();
}

void AddTutorialEntry(SceneObject& row, int index) {
    // The name counts from one while tutorialIndex keeps the index as given, so index 0 makes
    // "Tutorial 1".
    SceneObject& entry = AddRect(row, "Tutorial " + std::to_string(index + 1), Sized(110, 84));
    auto& nav = entry.Add<TutorialNavBtn>();
    nav.tutorialIndex = index;
    nav.ProgressSlider = AddBar(entry, "Way", Right(0, 0, 60, 10));
    // Asks for the index after this one, so the bar is switched off where GetTutorial yields
    // nothing for it.
    nav.ProgressSlider->Object().SetActive(Tutorial::GetTutorial(index + 1));
    nav.UnCompletedSprite = Picture("star");
    nav.CompletedSprite = Picture("star_empty");
    nav.ButtonImg = AddIcon(entry, "Tutorial Btn", Sized(84, 84), "star");
    nav.TutorialBtn = MakeButton(nav.ButtonImg->Object());
    nav.TutorialIndexText = AddHeadline(entry, "Number", Mid(0, -3, 44, 36), {.size = 28});
    nav.LockIcon = AddIcon(entry, "Lock", Sized(30, 30), "lock");
    nav.FingerObject = Bob(AddIcon(entry, "Finger", Mid(40, -30, 52, 52), "hand").Object());
}

// The panel starts hidden and is left to the connector to open. The dimmer is added first, so the
// bubble and the finger lie above it, and it doubles as the button behind them.
TutorialPanelConnector& AddMenuHint(SceneObject& canvas) {
    SceneObject& panel = Hidden(AddRect(canvas, "Menu Hint"));
    auto& hint = panel.Add<TutorialPanelConnector>();
    hint.InvisibleBtn = MakeButton(AddDimmer(panel).Object());
    SceneObject& bubble =
        PopIn(AddPanel(panel, "Bubble", Mid(0, 120, 440, 110), {.color = kWhite, .radius = 24, .lip = 6}).Object());
    hint.textDesc = AddLabel(bubble, "Text", Whole(16), {.size = 26, .wrap = true});
    hint.finger = AddIcon(panel, "Finger", Mid(50, -20, 90, 90), "hand").Object();
    return hint;
}

void AddCampCard(SceneObject& canvas) {
    SceneObject& card = AddCard(canvas, "Camp", Bottom(0, 190, 480, 300));
    AddRibbon(card, "Title", Top(0, 0, 280, 60), "workshop.camp");
    SceneObject& row = AddRow(card, "Tutorials", Top(0, 92, 440, 84));
    // Entries are numbered by the tutorial's own index, not by its position in the array.
    for (const Tutorial& tutorial : Tutorial::GetTutorialArray()) AddTutorialEntry(row, tutorial.index);

    auto& guide = card.Add<AnimatedGuide>();
    // ShowGuide(0) in the help handler below means the first element of this list, so a guide put
    // in front of it would be shown instead.
    guide.Guides = {Hidden(FadeIn(AddLabel(card, "Guide", Top(0, 168, 440, 50),
                                           {.key = "workshop.camp.guide", .size = 20, .color = kMuted, .wrap = true})
                                      .Object()))};
    SceneObject& buttons = AddRow(card, "Buttons", Bottom(0, 56, 440, 68), 14);
    Button& help = AddIconButton(buttons, "Hint Btn", Sized(84, 68), "help", kViolet);
    card.Add<BasecampUI>().GotoMainBtn = AddIconButton(buttons, "Main Btn", Sized(84, 68), "home", kSun);
    card.Add<Kestrow::UI::Tutorial>().okBtn = AddIconButton(buttons, "OK Btn", Sized(200, 68), "check", kTeal);

    TutorialPanelConnector& hint = AddMenuHint(canvas);
    // Called once while building and not in the click handler, so repeated presses of the help
    // button don't call it again.
    hint.Movefinger();
    // The handler keeps references to hint and guide, which is sound because both live under the
    // same canvas as the button.
    help.onClick.Add(hint, [&hint, &guide] {
        hint.ShowBoardSlide();
        hint.OpenPanel({guide, [&guide] { guide.ShowGuide(0); }}, 0);
    });
}

}  // namespace

void BuildSplashScene(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    AddBackdrop(canvas, kInk, kViolet);
    AddRays(canvas, Sized(700, 700), kWhite.WithAlpha(0.35f));
    PopIn(AddIcon(canvas, "Logo", Sized(460, 170), "logo").Object(), 0.4f);
    // Only the Fader is set here, as this scene has no score or cards to hand to the manager.
    canvas.Add<Carrowen::Pathwright::GUIManager>().Fader = AddFader(canvas);
    canvas.Add<SplashScreen>().FirstLevel = SceneNames::kStartScreen;
}

void BuildStartScene(Scene& scene) {
    AddFloatingIsland(scene, -0.6f);
    scene.Add("Music").Add<Carrowen::Pathwright::BackgroundMusic>().SoundClip = AudioClip("music/menu");
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    // Without a spot the rect fills the canvas, so a tap anywhere sends the main action. Being
    // added first, it lies below the logo and the hint.
    AddRect(canvas, "Start Btn").Add<ActionButton>().action = ActionNames::kMainAction;
    PopIn(AddIcon(canvas, "Logo", Top(0, 190, 460, 170), "logo").Object());
    Pulse(AddHeadline(canvas, "Hint", Bottom(0, 120, 460, 50), {.key = "workshop.start.hint", .size = 34}).Object());

    auto& start = canvas.Add<StartScreen>();
    start.NextLevelName = SceneNames::kMenu;
    // The keys call GoToLevel directly instead of going through the main action that the tap
    // sends.
    canvas.Add<workshop::EachFrame>([&start] {
        if (Input::Pressed(Key::Space) || Input::Pressed(Key::Enter)) start.GoToLevel();
    });
}

void BuildCampScene(Scene& scene) {
    AddFloatingIsland(scene, 1.6f);
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    workshop::AddSignpost(canvas, "workshop.camp.hint");
    AddCampCard(canvas);
}
