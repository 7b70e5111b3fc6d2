/*
 * Builds the dialog that closes a won run, and hands its parts to the `UIWinCanvas` on the
 * dialog's root. The root starts hidden, and within it the bonus buttons and the row of ways on
 * are hidden separately, so showing the dialog does not reveal them. The helpers fill the card
 * from the top down, while the row of ways on hangs below its lower edge.
 */
#include "content/screens/common/CoinFlights.h"
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "engine/base/Format.h"
#include "game/ui/results/RunResults.h"
#include "game/ui/results/UIWinCanvas.h"

using namespace widgets;
using Kestrow::UI::UIWinCanvas;

namespace {

void AddStarRows(SceneObject& card, UIWinCanvas& win) {
    SceneObject& rows = AddColumn(card, "Star Missions", Top(0, 150, 400, 176), 9);
    for (int i = 1; i <= 3; ++i) {
        SceneObject& row = AddPanel(rows, Format("Star Mission {0}", i), Sized(400, 52)).Object();
        // Star and text go in during the same pass, so one index serves both lists: index 0 is the
        // row "Star Mission 1".
        win.starList.push_back(AddStar(row, "Star", Left(30, 0, 32, 32)));
        win.TextstartList.push_back(
            AddLabel(row, "Text", Inset(56, 2, 12, 2), {.size = 20, .align = Align::Left, .wrap = true}));
    }
}

/// The free draw, and in its place afterwards one more for a video.
void AddBonus(SceneObject& card, UIWinCanvas& win) {
    const Spot spot = Bottom(0, 68, 320, 70);
    // Both buttons share one spot, so only one of them should be active at a time.
    Button& again = Hidden(
        AddButton(card, UIWinCanvas::kAgainButton, spot, {.color = kSun, .key = "clear.again", .icon = "video"}));
    Button& bonus = Hidden(AddButton(card, UIWinCanvas::kBonusButton, spot,
                                     {.color = kSun, .key = "clear.bonus", .icon = "slot_machine"}));
    bonus.onClick.Add(again, [&again] { again.Object().SetActive(true); });
    win.BonusBtn = PopIn(bonus.Object());
    Label& tag = AddBadge(bonus.Object(), "Ribbon", "", 72);
    Localize(tag, "clear.free");
    win.caidai = Rock(tag.Object());
}

}  // namespace

SceneObject& AddLevelClearScreen(SceneObject& canvas) {
    const Dialog dialog =
        AddDialog(canvas, "Level Clear Screen", {.size = {450, 490}, .y = -5, .titleKey = "clear.title"});
    SceneObject& card = dialog.card;
    auto& win = Hidden(dialog.root).Add<UIWinCanvas>();
    // The rays take over the card's place among the siblings, which moves the card after them and
    // so in front.
    AddRays(dialog.root, Mid(0, 330, 520, 520), kSun.WithAlpha(0.7f)).Object().SetSiblingIndex(card.SiblingIndex());
    win.starBigList = AddStars(card, "Stars", Top(0, -100, 310, 124), true);
    AddStarRows(card, win);

    win.slider = AddBar(card, "Distance Bar", Top(-16, 270, 350, 14), {.knob = 26});
    // With this maximum the slider takes a plain distance, not a share from 0 to 1.
    win.slider->maxValue = RunResults::kGoalDistance;
    AddIcon(win.slider->Object(), "Finish", Right(-32, 6, 38, 38), "flag");
    win.Ciontext = AddPill(card, "Earned", Top(0, 332, 240, 58), "coin", kInk);
    win.CoinDestination = MakeLandingSpot(*win.Ciontext).Require<UiRect>();
    AddBonus(card, win);

    SceneObject& ways = SlideIn(Hidden(AddRow(card, "Ways On", Bottom(0, -76, 450, 76), 18)), {0, -60});
    AddIconButton(ways, UIWinCanvas::kHomeButton, Sized(110, 74), "home");
    AddButton(ways, UIWinCanvas::kNextButton, Sized(280, 74), {.key = "clear.next", .icon = "play"});
    win.Buttonlayout = ways;
    return dialog.root;
}
