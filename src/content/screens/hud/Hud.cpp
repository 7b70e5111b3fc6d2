/*
 * Builds the HUD of a run under one root: gauges, distance, coins, popups, mission toast, and the
 * pause and photo buttons. Widgets are entered in two places, the InGameUICanvasComp made here and
 * the GUIManager passed in. The two buttons call neither of them but pulse named input actions.
 */
#include "content/screens/hud/Hud.h"

#include "content/screens/common/MissionRows.h"
#include "content/screens/hud/HudGauges.h"
#include "content/screens/hud/HudPopups.h"
#include "content/widgets/Widgets.h"
#include "engine/input/Actions.h"
#include "game/core/Names.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "game/ui/run/GUIManager.h"

using namespace widgets;
using Carrowen::Pathwright::GUIManager;

namespace {

void AddDistance(SceneObject& root, InGameUICanvasComp& hud) {
    Slider& bar =
        AddBar(root, "Distance Bar", Top(0, 88, 300, 10), {.color = kWhite, .track = kInk.WithAlpha(0.3f), .knob = 22});
    AddIcon(bar.Object(), "Finish", Right(-18, 7, 30, 30), "flag_glyph");
    hud.DistanceSlider = bar;
    hud.score = AddHeadline(root, "Distance", Top(0, 116, 240, 30),
                            {.size = 22, .outline = 2, .outlineColor = kInk.WithAlpha(0.55f)});
}

void AddMissionToast(SceneObject& root, GUIManager& gui) {
    constexpr float kHeight = 58;
    CanvasGroup& toast = AddGroup(root, "Mission Toast", BottomLeft(196, 84, 360, kHeight));
    // The toast is made invisible through its alpha and stays active. The GUIManager receives the
    // group itself, so it can fade the panel and its texts as one.
    toast.alpha = 0;
    MakePanel(toast.Object(), {.color = kInk.WithAlpha(0.9f), .radius = 20});
    const MissionSummary summary = AddMissionSummary(toast.Object(), kHeight, 8);
    gui.AchievementDisplay = toast;
    gui.MissionText = summary.title;
    gui.BackgroundProgress = summary.bar;
    gui.ProgressKeyImage = summary.key;
    gui.ProgressText = summary.progress;
    gui.ProgressMaxText = summary.target;
}

SceneObject& AddActionButton(SceneObject& root, const char* name, const Spot& spot, const char* icon,
                             const char* action) {
    Button& button = AddIconButton(root, name, spot, icon, kGlass);
    // The callback keeps the bare pointer, not a copy of the text, so the action name must live as
    // long as the button. A constant does; a temporary string would not.
    button.onClick.Add(button, [action] { Actions::Pulse(action); });
    return button.Object();
}

}  // namespace

InGameUICanvasComp& AddHud(SceneObject& canvas, GUIManager& gui) {
    SceneObject& root = AddRect(canvas, "HUD");
    // Made first, because AddDistance and AddHudPopups need it to store their widgets.
    auto& hud = root.Add<InGameUICanvasComp>();
    gui.InGameUIScreen = root;

    AddHealthBar(root);
    AddFeverGauge(root);
    AddDistance(root, hud);
    hud.coin = AddPill(root, "Run Coins", TopRight(146, 36, 132, 38), "coin");
    AddHudPopups(root, hud);
    AddMissionToast(root, gui);

    gui.PauseBtn = AddActionButton(root, "Pause Btn", TopRight(42, 36, 54, 50), "pause", ActionNames::kPause);
    // Looks up the icon through PauseBtn, so the button has to be stored on the line before.
    gui.PauseBtnImageGO = gui.PauseBtn->At("Icon");
    AddActionButton(root, "Photo Btn", TopRight(42, 94, 46, 44), "camera", ActionNames::kCameraPause);
    return hud;
}
