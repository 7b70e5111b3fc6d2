/*
 * Registers the menu scene and builds it in one pass. `BuildMenu` first makes the canvas and its
 * layers, gathers them with the shared rules in a `MenuFrame`, and then lets each part add itself.
 * The order matters twice: children added later lie above earlier ones, and some parts read
 * handles that others have stored in the menu. If the game data isn't there yet, a plain backdrop
 * is built instead.
 */
#include "content/screens/menu/MenuScene.h"

#include "content/screens/common/CoinFlights.h"
#include "content/screens/common/Overlays.h"
#include "content/screens/economy/Economy.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TouchPad.h"
#include "game/core/Names.h"
#include "game/data/GameDataManager.h"
#include "game/progression/shop/LoadingScreen.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUIInputManager.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/MenuOffers.h"
#include "game/ui/menu/OverlayPanels.h"
#include "game/ui/menu/balances/TotalCoinUIText.h"
#include "game/ui/menu/balances/TotalJewelUIText.h"
#include "game/ui/menu/buttons/CoinShowerKey.h"
#include "game/ui/menu/buttons/MainTaskBtn.h"
#include "game/ui/menu/carousel/UIDotIndicator.h"
#include "game/ui/menu/input/InputNavigator.h"
#include "game/ui/menu/ranking/InfiniteRankOverlay.h"

using namespace widgets;

namespace {

using Kestrow::GameDataManager;

/// Under everything else, so that a press on a widget never reaches the stages.
void AddCarouselPad(SceneObject& canvas) {
    auto& pad = AddRect(canvas, "Carousel Pad").Add<TouchPad>();
    pad.horizontalAxis = ActionNames::kHorizontalAxis;
    pad.tapAction = ActionNames::kMainAction;
    pad.waitsForDrag = true;
    // The stages follow the finger, so the way to the next one is a drag to the left.
    pad.leftKeys = {Key::Right, Key::D};
    pad.rightKeys = {Key::Left, Key::A};
    pad.keySpeed = 1.9f;
}

SceneObject& AddSideColumn(SceneObject& home, std::string name, const Spot& spot) {
    SceneObject& column = AddColumn(home, std::move(name), spot, 30);
    column.Require<LayoutGroup>().alignment.y = 1;
    return column;
}

void AddBalances(SceneObject& bar, SceneObject& topmost) {
    Label& coins = AddPill(bar, "Coins", TopLeft(104, 38, 176, 40), "coin");
    Label& jewels = AddPill(bar, "Jewels", TopLeft(266, 38, 128, 40), "jewel");
    coins.Object().Add<Kestrow::UI::TotalCoinUIText>();
    jewels.Object().Add<Kestrow::UI::TotalJewelUIText>();
    // The flights hang on the canvas and not on the bar. Added after the other layers, the coins
    // pass over the dialogs on their way to the pills.
    AddCoinFlights(topmost, coins, &jewels);
    bar.Add<CoinShowerKey>();
}

void AddBusyScreen(SceneObject& parent) {
    SceneObject& busy = AddRect(parent, "Busy");
    FadeIn(AddDimmer(busy, 0.4f).Object(), 0.1f);
    FadeIn(Turn(AddIcon(busy, "Snowflake", Mid(0, 0, 72, 72), "snowflake").Object(), {0, 0, -180}), 0.1f);
    busy.Add<LoadingScreen>();
}

// Creates the input rules on an object outside the canvas. `DotIndicator` and `SettingBtn` are
// read from the menu right here, so the parts that set them must have been built already.
void AddInput(const MenuFrame& frame, InfiniteRankOverlay& ranking) {
    SceneObject& object = frame.scene.Add("Menu Input");
    auto& input = object.Add<Kestrow::UI::MainUIInputManager>();
    input.mainUI = frame.menu;
    input.uiTransition = frame.transition;
    input.scrollIndicator = frame.menu.DotIndicator;
    input.RankOverlay = ranking;
    object.Add<InputNavigator>().firstSelected = frame.menu.SettingBtn;
}

/// Started on its own, the scene has no data to show: the data manager loads it, and then the menu anew.
void BuildWaitingRoom(Scene& scene) {
    AddBackdrop(AddCanvas(scene, "Canvas"));
    // A manager may exist already and just lack its chapter data; then no second one is added.
    if (!GameDataManager::IsExist()) scene.Add("Game Data Manager").Add<GameDataManager>();
}

void BuildMenu(Scene& scene) {
    // The test for existence comes first so that `Instance` isn't asked for when there is no
    // manager.
    if (!GameDataManager::IsExist() || !GameDataManager::Instance().chapterData) return BuildWaitingRoom(scene);

    SceneObject& canvas = AddCanvas(scene, "Main UI");
    auto& transition = canvas.Add<MainUITransition>();
    transition.mainAnimator = canvas.Add<OverlayPanels>();
    AddCarouselPad(canvas);
    CanvasGroup& home = AddGroup(canvas, "Home");
    // The home layer is registered by hand because `AddOverlay` would make it start hidden. It
    // shows in two modes, so it stays up under the shop.
    transition.mainAnimator->panels.push_back({{MainUITransition::MAIN, MainUITransition::NEED_PURCHASE}, home});
    SceneObject& overlays = AddRect(canvas, "Overlays");
    SceneObject& balances = AddRect(canvas, "Balances");
    SceneObject& modals = AddRect(canvas, "Modals");
    // The initialisers run from top to bottom, so the popup joins the canvas after the overlays,
    // balances and modals made above and lies over them. Making those layers later would change
    // what covers what.
    const MenuFrame frame{.scene = scene,
                          .menu = canvas.Add<MainUIController>(),
                          .transition = transition,
                          .offers = canvas.Add<MenuOffers>(),
                          .popup = AddPopup(canvas),
                          .home = FadeIn(home.Object()),
                          .leftButtons = AddSideColumn(home.Object(), "Left Buttons", TopLeft(48, 220, 88, 270)),
                          .rightButtons = AddSideColumn(home.Object(), "Right Buttons", TopRight(48, 175, 88, 180)),
                          .overlays = overlays,
                          .modals = modals};

    AddStageWorld(frame);
    AddStageStrips(frame);
    AddHomeButtons(frame);
    AddStageOverlay(frame);
    AddGalleryOverlay(frame);
    AddSettingsOverlay(frame);
    // The ranking overlay is built first, as the argument, because the input rules need it.
    AddInput(frame, AddRankingOverlay(frame));
    AddEconomy(frame);
    AddLevelPanel(frame);
    AddBalances(balances, canvas);
    // The guides use the buttons stored by `AddHomeButtons` and search the scene for
    // `CharacterShop` and `BoxOpenOverlay`, whose results they use without a check. They must
    // therefore come after whatever builds these.
    AddMenuGuides(frame);
    // Added last, so that the dimmer and the snowflake cover all the rest of the canvas.
    AddBusyScreen(canvas);
    // The task tile was built early in the pass, so its link to the task system is filled in here,
    // at the end.
    home.Object().GetInChildren<MainTaskBtn>()->taskSystemGameObject = frame.menu.taskSystem;
}

}  // namespace

void RegisterMenuScene() {
    Scenes::Register(SceneNames::kMenu, BuildMenu);
}
