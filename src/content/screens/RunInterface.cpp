/*
 * Assembles the interface of a ride as one tree under "UICamera" and hands its parts to the
 * GUIManager on that root. One canvas holds the flash, controls, HUD and screens; a second, sorted
 * above by kRunTopmostOrder, holds the popup and the fader. The order of calls matters: later
 * siblings lie over earlier ones, the coin flights need the HUD's coin label, and the game over
 * screen needs the coin flights.
 */
#include "content/screens/RunInterface.h"

#include "content/hero/Controls.h"
#include "content/screens/common/CoinFlights.h"
#include "content/screens/common/Overlays.h"
#include "content/screens/economy/draws/Lottery.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/EdgeGlow.h"
#include "game/core/Names.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/effects/CameraFilterComponent.h"
#include "game/ui/hud/Boxtip.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "game/ui/results/InGameUIRewardCanvas.h"
#include "game/ui/results/UIWinCanvas.h"
#include "game/ui/run/GUIManager.h"

using namespace widgets;
using Carrowen::Pathwright::GUIManager;

namespace {

void AddColorFlash(SceneObject& canvas) {
    SceneObject& flash = AddRect(canvas, "Color Flash");
    flash.Add<EdgeGlow>();
    // The times of a look add up: the first rises for 0.1, holds for 0.15 and falls for 0.5, so
    // 0.75 in all, and the third takes 0.4. The second gives no FixedTime and keeps the field's
    // default.
    flash.Add<CameraFilterComponent>().Offsets = {
        {.TargetColor = kSun, .MaxAlpha = 0.85f, .IncreaseTime = 0.1f, .FixedTime = 0.15f, .DecreaseTime = 0.5f},
        {.TargetColor = kWhite, .MaxAlpha = 0.35f, .IncreaseTime = 0.03f, .DecreaseTime = 0.12f},
        {.TargetColor = Rgb(0xFF2244),
         .MaxAlpha = 0.8f,
         .IncreaseTime = 0.05f,
         .FixedTime = 0.05f,
         .DecreaseTime = 0.3f}};
}

/// The level manager shows the child that its control scheme names.
SceneObject& AddTouchControls(SceneObject& canvas) {
    SceneObject& controls = AddRect(canvas, "Touch Controller");
    auto& wholeScreen = Hidden(AddRect(controls, "MainActionButton")).Add<ActionButton>();
    wholeScreen.action = ActionNames::kMainAction;
    wholeScreen.silent = true;
    AddSteeringPad(AddRect(controls, "Kestrow"));
    return controls;
}

// Nothing is returned and the GUIManager gets no reference to the tip, so its Boxtip component is
// the only handle on it.
void AddNoVideoTip(SceneObject& canvas) {
    SceneObject& tip =
        AddPanel(canvas, "No Video Tip", Mid(0, -500, 400, 56), {.color = kInk, .radius = kRound}).Object();
    AddPanel(tip, "Rim", Whole(), {.color = kWhite, .radius = kRound, .ring = 3});
    AddLabel(tip, "Text", Inset(20, 0, 20, 0), {.key = "暂无复活视频", .color = kWhite, .icon = "video"});
    tip.Add<Boxtip>();
}

}  // namespace

void AddRunInterface(Scene& scene) {
    SceneObject& root = scene.Add("UICamera");
    auto& gui = root.Add<GUIManager>();
    SceneObject& canvas = AddCanvas(root, "Canvas");

    AddColorFlash(canvas);
    gui.TouchController = AddTouchControls(canvas);
    AddSwipePad(canvas);
    const InGameUICanvasComp& hud = AddHud(canvas, gui);
    // The flights become children of the HUD and so share its visibility. AddHud must have set the
    // coin label, since it is dereferenced here without a check.
    CoinCollectEffect& coinFlights = AddCoinFlights(hud.Object(), *hud.coin);
    gui.CountdownText = Hidden(AddHeadline(canvas, "Countdown", Mid(0, 130, 300, 220), {.size = 170, .outline = 8}));
    Pulse(gui.CountdownText->Object(), 0.2f);

    gui.CameraScreen = AddPhotoScreen(canvas);
    gui.PauseScreen = AddPauseScreen(canvas);
    gui.WaitReviveScreen = AddReviveScreen(canvas);
    gui.RewardScreen = AddBoardRewardScreen(canvas);
    AddFoundPieceScreen(canvas);
    gui.GameOverScreen = AddGameOverScreen(canvas, coinFlights);
    gui.UIWinCanvas = AddLevelClearScreen(canvas);
    // The draw is added after the win screen so that it lies over it. Require expects the
    // UIWinCanvas component on the very object that AddLevelClearScreen returned, so this line
    // cannot move above the previous one.
    gui.UIWinCanvas->Require<Kestrow::UI::UIWinCanvas>().skateboardDraw = AddLottery(canvas).Object();
    AddNoVideoTip(canvas);

    // A canvas of its own keeps these two above every screen, whatever is added to the first
    // canvas later. Within it the fader follows the popup, so a fade covers an open message too.
    SceneObject& topmost = AddCanvas(root, "UICanvas", kRunTopmostOrder);
    gui.UIPopupCanvas = AddPopup(topmost).Object();
    gui.Fader = AddFader(topmost);
}
