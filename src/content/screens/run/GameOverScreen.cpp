/*
 * Builds the screen shown after a run: distance, missions and score, a snapshot to share, earned
 * coins and the ways on. A GameOverUIManager on the hidden dialog root collects references to
 * these parts, and the helpers fill it one area at a time. Parts that depend on the result start
 * hidden. The rider button must exist before the guide that points at it, and the share panel is
 * placed on the canvas, outside the dialog.
 */
#include "content/screens/common/CoinFlights.h"
#include "content/screens/common/Guides.h"
#include "content/screens/common/MissionRows.h"
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "engine/input/Input.h"
#include "engine/ui/Clip.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/results/GameOverUIManager.h"
#include "game/ui/results/RunResults.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

using namespace widgets;
using Kestrow::UI::GameOverUIManager;

namespace {

void AddDistance(SceneObject& card, GameOverUIManager& over) {
    over.Distance = AddLabel(card, "Distance", Top(0, 76, 300, 50), {.size = 40});
    over.slider = AddBar(card, "Distance Bar", Top(-14, 120, 350, 14), {.knob = 26});
    // The bar runs up to the goal distance, so its value can be the distance itself, with no
    // conversion to a share.
    over.slider->maxValue = RunResults::kGoalDistance;
    AddIcon(over.slider->Object(), "Finish", Right(-28, 6, 38, 38), "flag");
    SceneObject& best = AddPanel(card, "Best", Top(0, 156, 190, 30), {.color = kInk, .radius = kRound}).Object();
    over.BestScoreText = AddLabel(best, "Best Distance", Inset(12, 0, 12, 0), {.size = 18});
}

void AddPanels(SceneObject& card, GameOverUIManager& over) {
    constexpr float kFromTop = 298, kWidth = 400;
    SceneObject& window = AddRect(card, "Window", Top(0, kFromTop, 450, kMissionRowsHeight));
    // Clips the panels to the window, which hides whichever of the two is slid aside.
    window.Add<Clip>();
    SceneObject& panels = AddRect(window, "Panels");
    over.PanelParent = panels.Require<UiRect>();
    over.missionRows = AddMissionRows(panels, Mid(0, 0, kWidth, kMissionRowsHeight), false);

    // Waits one screen width to the right of the missions, outside the clipped window. Sliding
    // PanelParent left by kScreenSize.x brings the score into view and takes the missions out.
    SceneObject& score = AddPanel(panels, "Score Panel", Mid(kScreenSize.x, 0, kWidth, kMissionRowsHeight)).Object();
    AddIcon(score, "Trophy", Top(0, 58, 84, 84), "trophy");
    AddLabel(score, "Caption", Top(0, 122, 300, 30), {.key = "over.score", .color = kMuted});
    over.CurrentScoreText = AddLabel(score, "Score", Top(0, 174, 360, 70), {.size = 58});

    // Both arrows sit on the card and not in the window, so they are neither clipped nor moved
    // with the panels. The missions are in view first, which is why the way back to them starts
    // hidden.
    over.GotoScoreBtn = AddRoundButton(card, "Score Btn", TopRight(2, kFromTop, 48, 48), "next", kViolet);
    over.GotoAchievementBtn =
        Hidden(AddRoundButton(card, "Missions Btn", TopLeft(2, kFromTop, 48, 48), "back", kViolet));
}

void AddSnapshot(SceneObject& card, GameOverUIManager& over) {
    SceneObject& print =
        AddPanel(card, "Snapshot Btn", TopLeft(28, 34, 84, 84), {.color = kSun, .radius = 10, .lip = 4}).Object();
    print.SetLocalEuler({0, 0, 8});
    over.screenShotCircle = print;
    over.screenShotRawImage = AddPanel(print, "Picture", Whole(6), {.color = kWhite, .radius = 0});
    // Added after the picture, so that the badge is drawn over its corner.
    SceneObject& badge =
        AddPanel(print, "Badge", BottomRight(6, 6, 34, 34), {.color = kTeal, .radius = kRound}).Object();
    AddIcon(badge, "Icon", Whole(7), "share");
    // The whole print acts as the share button, including its picture and badge.
    over.screenShotShareBtn = MakeButton(print);
}

void AddWaysOn(SceneObject& card, GameOverUIManager& over) {
    // Negative offsets place these buttons below the card's bottom edge: this one spans 22 to 94
    // beneath it and the row 114 to 186. The dialog is raised by 70, which leaves more room for
    // them.
    over.RetryBtn = AddButton(card, "Retry Btn", Bottom(0, -58, 366, 72), {.key = "t028", .icon = "restart"});
    SceneObject& row = SlideIn(Hidden(AddRow(card, "Menu Buttons", Bottom(0, -150, 470, 72), 15)), {0, -60});
    const auto add = [&](const char* name, const char* icon) -> Button& {
        return AddIconButton(row, name, Sized(112, 70), icon);
    };
    over.HomeBtn = add("Over Home Btn", "home");
    over.ArtifactBtn = add("Gallery Btn", "gallery");
    over.CharacterBtn = add("Riders Btn", "riders");
    // The badge hangs on the rider button, so that button has to be created first.
    over.LevelUpBadge = AddBadge(over.CharacterBtn->Object(), "Level Up Badge").Object();
}

}  // namespace

SceneObject& AddGameOverScreen(SceneObject& canvas, CoinCollectEffect& coinFlights) {
    const Dialog dialog = AddDialog(canvas, "Game Over Screen",
                                    {.size = {470, 600}, .y = 70, .titleKey = "over.title", .ribbon = kCoral});
    SceneObject& card = dialog.card;
    // The component is added to a root that is already hidden, so the screen stays out of sight
    // until something shows the returned object.
    auto& over = Hidden(dialog.root).Add<GameOverUIManager>();
    AddDistance(card, over);
    AddPanels(card, over);
    AddSnapshot(card, over);

    over.ObtainCoins = AddPill(card, "Earned", Top(0, 460, 230, 54), "coin", kInk);
    // The landing spot is made on the pill's label, so ObtainCoins must be assigned first. Coin
    // flights end there.
    over.CoinDestination = MakeLandingSpot(*over.ObtainCoins).Require<UiRect>();
    over.coinCollectEffect = coinFlights;
    // Shares its place with the Doubled mark below, 60 above the card's bottom edge. Both start
    // hidden, and the mark is meant to take over once the coins are doubled, so they should not be
    // shown together.
    over.DoubleRewardBtn =
        AddButton(card, "Double Btn", Bottom(0, 60, 310, 64), {.color = kSun, .key = "over.double", .icon = "video"});
    PopIn(Hidden(over.DoubleRewardBtn->Object()));
    over.DoubledMark = PopIn(
        Hidden(AddLabel(card, "Doubled", Bottom(0, 60, 380, 50), {.key = "over.doubled", .size = 30, .icon = "times_2"})
                   .Object()));
    // Has to come before the guide below, which takes CharacterBtn as its target.
    AddWaysOn(card, over);
    // Under the row of ways home, where the screen is free.
    over.LevelupTutorialPanel =
        AddGuide(dialog.root, "Rider Guide", over.CharacterBtn.Get(),
                 {.from = FingerFrom::Below, .bubble = {-160, -68}, .size = {270, 46}, .finger = 56});
    // A child of the canvas and not of the dialog, so that hiding the dialog does not hide the
    // share panel with it.
    over.screenShotShareCanvas = AddSharePanel(canvas);
    return dialog.root;
}
