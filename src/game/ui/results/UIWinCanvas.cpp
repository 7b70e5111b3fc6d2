/*
 * Runs the level-clear screen. Win pays the coins first, then starts two routines side by side,
 * one for the progress bar and buttons and one for the coin display, and lights the stars. All
 * button presses arrive in OnBtnClick, which picks the action by the object's name and leads to
 * the menu, the next level or the board lottery. Most steps work without a GameDataManager, as in
 * a chapter scene started on its own, and then skip the saved data.
 */
#include "game/ui/results/UIWinCanvas.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Names.h"
#include "game/core/language/Tr.h"
#include "game/core/sdk/AdBreak.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/MissionQuestPlayerPrefs.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/results/RunResults.h"

namespace Kestrow::UI {

using Carrowen::Pathwright::LevelManager;

namespace {

/// An interstitial that is ready takes the place of the press.
bool GiveWayToInterstitial() {
    SDKManager& sdk = SDKManager::Instance();
    const bool ready = sdk.IsInterFlag();
    if (ready) sdk.ShowInters();
    return ready;
}

}  // namespace

void UIWinCanvas::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    // Inactive children are included because some buttons, such as those under Buttonlayout, are
    // only switched on later by anim. A button that was missed here would never react.
    for (Button* button : Object().GetAllInChildren<Button>(Inactive::Include)) {
        button->onClick.Add(*this, [this, button] { OnBtnClick(*button); });
    }
}

void UIWinCanvas::OnFrame() {
    // This takes the same path as a real clear, so it pays out coins and records stars for level
    // 1.
    if (Input::DevPressed(Key::A)) Win(1, 50000);
}

void UIWinCanvas::Win(int id, int64_t coins) {
    const int earned = RunResults::PayClear(coins);  // at once, so that quitting during the show loses nothing
    StartRoutine(anim());
    StartRoutine(BeTwiceAsMuch(earned));
    ShowStars(id);
}

void UIWinCanvas::ShowStars(int id) {
    const GameDataManager* game = GameDataManager::Existing();
    if (!game) return ShowMissionsOnly(id);
    const LevelConfigurationTable* level = game->GetLevelTable(id);
    if (!level) return;
    const MissionQuestPlayerPrefs& counters = MissionQuest::Instance().GetMissData(id);
    int done = 0;
    // Stops at the shorter of the two lists, so a level with fewer missions leaves the remaining
    // stars alone. The text and big-star lists must cover the entries reached, since at() throws
    // beyond their end.
    for (size_t i = 0; i < std::min(starList.size(), level->taskIdArr.size()); ++i) {
        const int task = level->taskIdArr[i];
        if (const MissionQuestsurface* row = game->GetMissSurface(task))
            TextstartList.at(i)->text = Tr(row->GetExplain());
        if (!counters.IsTask(task)) continue;
        starList[i]->SetActive(true);
        // Small stars keep their mission's position, while big ones fill up from the left. With
        // the first and third of three missions done, small stars 0 and 2 light up but big stars 0
        // and 1, and the level is recorded with 3 stars.
        starBigList.at(done++)->SetActive(true);
    }
    clsUserAchievement::LevelStar(id, 1 + done);  // the clear itself counts as one
}

void UIWinCanvas::ShowMissionsOnly(int id) {
    const std::vector<LevelConfigurationTable> levels = DataManager::GetLevelConfigurationTable();
    const std::vector<MissionQuestsurface> missions = DataManager::GetMissionQuestsurface();
    const LevelConfigurationTable* level = FindRow(levels, &LevelConfigurationTable::id, id);
    // An unknown id falls back to the first level, so the texts are still filled if there is any
    // level at all.
    if (!level && !levels.empty()) level = &levels.front();
    for (size_t i = 0; i < TextstartList.size(); ++i) {
        const MissionQuestsurface* row = level && i < level->taskIdArr.size()
                                             ? FindRow(missions, &MissionQuestsurface::id, level->taskIdArr[i])
                                             : nullptr;
        TextstartList[i]->text = row ? Tr(row->GetExplain()) : "";
        // A text without a mission is hidden together with its parent object.
        TextstartList[i]->Object().Parent()->SetActive(row);
    }
}

Routine UIWinCanvas::anim() {
    Routine filling = RunResults::FillBar(slider, RunResults::kGoalDistance);
    // The bar takes about a second, then the bonus button appears. The other buttons follow two
    // seconds later, about three seconds after the win.
    co_await filling;
    BonusBtn->SetActive(true);
    co_await Seconds(2);
    Buttonlayout->SetActive(true);
}

Routine UIWinCanvas::BeTwiceAsMuch(int coins) {
    RunResults::CountCoins(*this, *Ciontext, 0, coins);
    // Slightly longer than the one-second count, so that the coins start to rain after the number
    // has had time to reach its end.
    co_await Seconds(1.2f);
    RunResults::ShowerCoins(*this, CoinCollectEffect::Instance(), *CoinDestination, coins);
}

void UIWinCanvas::OnBtnClick(Button& btn) {
    // The scene's object names must match the header's constants exactly; a press on any other
    // button does nothing.
    const std::string& name = btn.Object().name;
    if (name == kHomeButton || name == kCloseButton) {
        GoHome();
    } else if (name == kArtifactButton) {
        // If an interstitial is shown, the press does not navigate, and the player has to press
        // again to leave.
        if (!GiveWayToInterstitial()) GoToMenu();
    } else if (name == kNextButton) {
        if (!GiveWayToInterstitial()) GoToNextLevel();
    } else if (name == kBonusButton) {
        OpenLottery(btn);
        RequestAdBreak();
    } else if (name == kAgainButton) {
        // The answer comes after this call has returned, so the callback keeps a Ref to the button
        // and not the reference it was passed.
        ShowRewardedVideo(*this, [this, pressed = Ref<Button>(btn)] { OpenLottery(*pressed); });
    }
}

void UIWinCanvas::GoHome() {
    if (GameDataManager* game = GameDataManager::Existing()) {
        // Leaving for the menu sets the current level to the stored highest one, whichever level
        // was just played.
        game->SetCurrChapterLevel(game->userData()->optionalMaxLevel);
        game->CionMoveToZero();
    }
    GoToMenu();
    RequestAdBreak();
}

void UIWinCanvas::GoToMenu() {
    LevelManager::Instance().GotoLevel(SceneNames::kMenu);
}

void UIWinCanvas::GoToNextLevel() {
    if (GameDataManager* game = GameDataManager::Existing()) {
        game->CionMoveToZero();
        // The selection moves on before the LevelManager is told to go to the next level.
        game->SelectNextLevel();
    }
    LevelManager::Instance().GotoNextLevel();
}

void UIWinCanvas::OpenLottery(Button& pressed) {
    // Both are hidden before the level is looked up, so the pressed button disappears even when no
    // lottery can open.
    caidai->SetActive(false);
    pressed.Object().SetActive(false);
    const GameDataManager* game = GameDataManager::Existing();
    const LevelConfigurationTable* level = game ? game->GetLevelTable(game->GetCurrLevel()) : nullptr;
    if (!level || !skateboardDraw) return;
    // Set before the draw is activated, so that the level's value is already there when it starts.
    SkateboardDraw::currLevel = level->random;
    skateboardDraw->SetActive(true);
}

}  // namespace Kestrow::UI
