/*
 * Builds two dialogs of the menu: the card of a stage, with best score, keys and missions, and the
 * ranking, with a fixed set of rows. AddStageOverlay stores the best score label in the menu
 * controller, while AddRankingOverlay fills an InfiniteRankOverlay and returns it to the caller.
 * Both end in a play button that reaches the menu through its StagePlayButton. Figures and rows
 * show dashes until real values are written.
 */
#include "content/screens/common/MissionRows.h"
#include "content/screens/menu/MenuParts.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/balances/TotalKeyUIText.h"
#include "game/ui/menu/input/GetFocusOnEnable.h"
#include "game/ui/menu/ranking/InfiniteRankOverlay.h"
#include "game/ui/menu/ranking/RankListItem.h"
#include "game/ui/menu/stages/StagePlayButton.h"

using namespace widgets;

namespace {

// Sets both the number of rows created and the height of the list: 6 rows of 50 make 300.
constexpr int kRankRows = 6;
constexpr float kRankRowHeight = 50;

void AddPlayButton(const MenuFrame& frame, SceneObject& card, std::string name) {
    SceneObject& button =
        AddButton(card, std::move(name), Bottom(0, 62, 270, 70), {.key = "menu.play", .icon = "play"}).Object();
    button.Add<StagePlayButton>().menu = frame.menu;
    button.Add<GetFocusOnEnable>();
}

/// A caption over a number, on a pale panel. Returns the number.
Label& AddFigure(SceneObject& card, std::string name, const Spot& spot, std::string key, std::string icon) {
    // The caption and number are 16 narrower than the panel, which leaves 8 on either side: a
    // panel 280 wide holds labels of 264.
    SceneObject& panel = AddPanel(card, std::move(name), spot).Object();
    AddLabel(panel, "Caption", Top(0, 18, spot.size.x - 16, 22), {.key = std::move(key), .size = 16, .color = kMuted});
    return AddLabel(panel, "Value", Bottom(0, 26, spot.size.x - 16, 36),
                    {.text = "-", .size = 30, .icon = std::move(icon)});
}

RankListItem& AddRankRow(SceneObject& list, int index) {
    // The panel is 6 lower than the row height, matching the 6 passed to AddColumn, so a row and
    // its gap together take 50.
    SceneObject& row = AddPanel(list, "Rank " + std::to_string(index + 1), Sized(420, kRankRowHeight - 6)).Object();
    auto& item = row.Add<RankListItem>();
    // Added before the labels, so that they are drawn over it.
    item.HighlightImage = AddPanel(row, "Highlight", Whole(), {.color = kViolet});
    item.HighlightTextColor = kWhite;
    item.normalTextColor = kInk;
    item.RankText = AddLabel(row, "Rank", Left(40, 0, 64, 30));
    item.IDText = AddLabel(row, "Name", Left(180, 0, 190, 30), {.align = Align::Left});
    item.ScoreText = AddLabel(row, "Score", Right(80, 0, 128, 30), {.align = Align::Right});
    // Comes after the highlight, colours and labels have been assigned, so that the item is
    // complete when its first text is set.
    item.SetText("-", "-", "-", false);
    return item;
}

}  // namespace

void AddStageOverlay(const MenuFrame& frame) {
    const Dialog dialog = AddOverlayDialog(frame, "Stage Card", MainUITransition::STAGE,
                                           {.size = {470, 516}, .y = -30, .titleKey = "t021", .dim = 0.4f});
    frame.menu.stageBestScore = AddFigure(dialog.card, "Best", Top(-70, 96, 280, 78), "menu.best_score", "trophy");
    // AddFigure returns the number's label, so TotalKeyUIText lands on the object of the number
    // and not on the panel.
    AddFigure(dialog.card, "Keys", Top(145, 96, 130, 78), "menu.keys", "key")
        .Object()
        .Add<Kestrow::UI::TotalKeyUIText>();
    // Positions are centres, so adding half the height pins the top edge at 152 whatever the
    // number of rows. The figures above end at 96 + 39 = 135, which leaves a gap of 17.
    AddMissionRows(dialog.card, Top(0, 152 + kMissionRowsHeight / 2, 420, kMissionRowsHeight), true);
    AddPlayButton(frame, dialog.card, "Stage Play");
}

InfiniteRankOverlay& AddRankingOverlay(const MenuFrame& frame) {
    const Dialog dialog = AddOverlayDialog(frame, "Ranking", MainUITransition::INFINITE_RANK,
                                           {.size = {470, 610}, .y = -30, .titleKey = "menu.ranking", .dim = 0.4f});
    auto& ranking = dialog.root.Add<InfiniteRankOverlay>();
    ranking.TimeText = Hidden(AddLabel(dialog.card, "Week", Top(0, 66, 420, 28), {.size = 19, .color = kMuted}));
    // Centred at 242 with a height of 300, the list runs from 92 to 392, and the score panel below
    // begins at 446 - 39 = 407. More rows would need both moved.
    SceneObject& list = AddColumn(dialog.card, "Ranks", Top(0, 242, 420, kRankRows * kRankRowHeight), 6);
    for (int i = 0; i < kRankRows; ++i) ranking.RankListItems.push_back(AddRankRow(list, i));
    ranking.MyScoreText = AddFigure(dialog.card, "My Score", Top(0, 446, 420, 78), "menu.my_score", "trophy");
    AddPlayButton(frame, dialog.card, "Ranking Play");
    return ranking;
}
