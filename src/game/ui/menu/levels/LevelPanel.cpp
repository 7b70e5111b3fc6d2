/*
 * Fills the panel with a button for each level and slides it in and out. Both buttons lead to
 * `OnClickNavBtn`, which ignores taps during a slide and otherwise starts one towards the other
 * state. `IsNavOn` changes only when the slide arrives, so until then it tells the state that is
 * being left. The list is active from before the opening slide until after the closing one.
 */
#include "game/ui/menu/levels/LevelPanel.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/sdk/AdBreak.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/UserData.h"
#include "game/ui/menu/levels/NavBtn.h"
#include "game/ui/tutorial/Tutorial.h"

using Kestrow::GameDataManager;

void LevelPanel::OnCreate() {
    NavBtn->onClick.Add(*this, [this] { OnClickNavBtn(); });
    NavOffBtn->onClick.Add(*this, [this] { OnClickNavBtn(); });
}

void LevelPanel::CreateButtons(const std::vector<std::shared_ptr<ChapterLevel>>& levels) {
    constexpr float kMargins = 10 + 60;
    for (const auto& level : levels) {
        // The `::` is needed because the member `NavBtn` hides the class of that name here.
        auto& button = NavigationBtnPrefab.Instantiate({.parent = &NavContainer->Object()}).Require<::NavBtn>();
        // Puts the button ahead of its siblings, so the children run in reverse: levels 0, 1, 2
        // end up as children 2, 1, 0. `ShowList` relies on this order.
        button.SetTransform(NavContainer->Object());
        button.SetChapterLevel(level);
    }
    // With 10 levels and a row height of 188.7 this is 1887 + 70 = 1957.
    const float height = rowHeight * levels.size() + kMargins;
    NavContainer->SetSizeDelta({NavContainer->SizeDelta().x, height});
    NavContainer->SetAnchoredPosition({NavContainer->AnchoredPosition().x, height});
    RefreshChapterNavigation();
}

void LevelPanel::RefreshChapterNavigation() {
    // Inactive ones are included because the list is switched off while the panel is closed, and
    // `ShowList` refreshes the buttons before switching it on.
    for (auto* button : NavContainer->Object().GetAllInChildren<::NavBtn>(Inactive::Include)) button->RefreshUI();
}

void LevelPanel::OnClickNavBtn() {
    RequestAdBreak();
    // A second slide would start from a position halfway and leave the panel displaced for good.
    if (slide.Running()) return;
    NavOffBtn->Object().SetActive(!IsNavOn);
    if (!IsNavOn) ShowList();
    CoNavMove(!IsNavOn);
}

Routine LevelPanel::OpenFirstNavi() {
    co_await Seconds(0.5f);
    OnClickNavBtn();
}

void LevelPanel::NextLevelUI() {
    GameDataManager& data = GameDataManager::Instance();
    if (!Tutorial::IsAllComplete()) data.SetCurrChapterLevel(data.userData()->selectedLevelIndex + 1);
}

void LevelPanel::CoNavMove(bool open) {
    constexpr float kShownShare = 0.45f;  // of the panel's width
    const auto arrived = [this, open] {
        // The arrow, the flag and the list change together, once the panel has come to rest.
        IsNavOn = open;
        NavIcon->Object().Rotate({0, 0, open ? 180 : -180});
        list->Object().SetActive(open);
    };
    const Vec2 from = NavPanel->AnchoredPosition();
    // Relative to where the panel stands: at a width of 1000 it moves 450 to the left to open and
    // 450 to the right to close, so the two cancel out.
    const float travel = NavPanel->Size().x * (open ? -kShownShare : kShownShare);
    slide =
        Tween::Value(*this, from.x, from.x + travel,
                     {.duration = navDuration, .easing = Easing::OutBack, .realTime = true, .onDone = {*this, arrived}},
                     [this, from](float x) {
                         NavPanel->SetAnchoredPosition({x, from.y});
                     });
}

void LevelPanel::ShowList() {
    RefreshChapterNavigation();
    list->Object().SetActive(true);
    const SceneObject& rows = NavContainer->Object();
    const int selected = GameDataManager::Instance().userData()->selectedLevelIndex;
    // Turns the level's index into its child index in the reversed order: with 10 rows, level 3 is
    // child 10 - 1 - 3 = 6.
    list->JumpTo(rows.Child(rows.ChildCount() - 1 - selected).Require<UiRect>());
}
