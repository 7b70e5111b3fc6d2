/*
 * Keeps the menu's offers up to date: the free coins, the lucky wheel's caption and button, the
 * offline revenue and the badge of finished tasks. `OnStart` sets a first state that needs no game
 * data, then `WordsDisplay` refreshes the wheel, the free coins button and the badge once a
 * second. The free coins take two steps: `FreeCoins` works out `coinAdition` and shows the amount,
 * and `FreeCoinsVideos` pays by that same factor.
 */
#include "game/ui/menu/MenuOffers.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/ui/Label.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/Tr.h"
#include "game/core/sdk/AdBreak.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/StoredMoments.h"
#include "game/progression/draws/MultipleCoinLuckDraw.h"
#include "game/progression/offers/TimeAway.h"
#include "game/progression/tasks/TaskState.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/MenuGuides.h"

namespace {

using Kestrow::DataManager;
using Kestrow::GameDataManager;

// Milliseconds.
constexpr int64_t kFreeCoinsInterval = 10'000;

constexpr int kBaseFreeCoins = 10000;

int64_t TimeSince(const std::string& storedMoment) {
    // A moment that cannot be read counts as 0, so the time since then is huge and the free coins
    // are on offer at once.
    return WallClock::Now() - Kestrow::StoredMoments::Read(storedMoment).value_or(0);
}

// Tells whether the badge counts a task. Daily tasks are left out until the novice tasks are done,
// and novice tasks from then on; other types count in both phases.
bool CanBeCollected(const CumulativeAchievements& task, bool noviceTasksDone) {
    const bool daily = task.taskType == CumulativeAchievements::kDaily;
    if (noviceTasksDone ? task.taskType == CumulativeAchievements::kNovice : daily) return false;
    return StateOf(task) == TaskState::Takeable;
}

}  // namespace

void MenuOffers::OnCreate() {
    MenuGuides::TutorialPanelCheck();
}

void MenuOffers::OnEnable() {
    // The wheel's caption is put together here, so a language chosen in the settings must reach it at once.
    LanguageManager::LanguageChanged.Add(*this, [this] {
        if (GameDataManager::IsExist()) ShowWheel(GameDataManager::Instance().LuckyTurntableCountDown);
    });
}

void MenuOffers::OnStart() {
    // Hidden until the first round of `WordsDisplay`, a second later, has checked the interval.
    FreeCoinsButton->SetActive(false);
    ShowWheel(GameDataManager::kWheelIdleText);
    OfflineRevenueDisplay();
    StartRoutine(WordsDisplay());
}

void MenuOffers::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}

void MenuOffers::FreeCoins() {
    FreeCoinsGameObject->SetActive(true);
    // Starts again from 1, so the factor never falls below 1 and comes from the boards owned now.
    // With owned boards of 1 and 2 it is 2, and the offer is 2 * 10000 = 20000 coins.
    coinAdition = 1;
    for (const auto& board : GameDataManager::Instance().boardArray()) {
        if (board->isBuy) coinAdition = std::max(coinAdition, board->CoinAdition);
    }
    Log::Info(Format("免费金币系数  ：  {0}", coinAdition));
    FreeCoinsText->text = AmountText(FreeCoinsAmount());
    RequestAdBreak();
}

void MenuOffers::FreeCoinsVideos() {
    ShowRewardedVideo(*this, [this] {
        // The interval runs from the end of the video, not from the opening of the panel. Without
        // this the next round of `WordsDisplay` would bring the button back.
        DataManager::setFreeCoinsLuckDraw(std::to_string(WallClock::Now()));
        GameDataManager::Instance().AddCoin(FreeCoinsAmount());
        FreeCoinsButton->SetActive(false);
        FreeCoinsGameObject->SetActive(false);
    });
}

void MenuOffers::FreeCoinsClose() {
    FreeCoinsGameObject->SetActive(false);
    // Set directly, not through `Switch`, so the animator and the stages are left as they are.
    // That also skips `OpenMain`, hence the guide check here.
    MainUITransition::CURRENT_OVERLAY = MainUITransition::MAIN;
    MenuGuides::TutorialPanelCheck();
    RequestAdBreak();
}

void MenuOffers::LuckyRotaryDraw() {
    if (SceneObject* wheel = MainUIController::Instance().multipleCoinLuckDraw) wheel->SetActive(true);
}

void MenuOffers::OfflineRevenueDisplay() {
    if (offlineRevenue) offlineRevenue->SetActive(TimeAway::Unpaid() > 0);
}

bool MenuOffers::BoxIsOpenable() {
    GameDataManager* data = GameDataManager::Existing();
    const auto box = data ? data->CurrentAdBox() : nullptr;
    return box && box->IsOpenable();
}

Routine MenuOffers::WordsDisplay() {
    for (;;) {
        co_await Seconds(1);
        // Ends the routine for good: only `OnStart` starts it, so the captions and badges then
        // stay as they are.
        if (!GameDataManager::IsExist()) co_return;
        RefreshWheel();
        // The comparison is strict: at exactly 10,000 ms the button is still hidden, and it
        // appears at the next round.
        FreeCoinsButton->SetActive(TimeSince(DataManager::getFreeCoinsLuckDraw()) > kFreeCoinsInterval);
        RefreshTaskBadge();
    }
}

void MenuOffers::ShowWheel(const std::string& countdown) {
    // The idle text doubles as a translation key, so it is compared untranslated. A running
    // countdown is shown as it stands, with the multiple beside it, such as X5.
    const bool idle = countdown == GameDataManager::kWheelIdleText;
    LuckyTurntableText->text = idle ? Tr(countdown) : countdown;
    LuckyMultiplesText->text = idle ? Tr("免费") : Format("X{0}", DataManager::getTurntableRewardMultiple());
}

void MenuOffers::RefreshWheel() {
    const std::string& countdown = GameDataManager::Instance().LuckyTurntableCountDown;
    ShowWheel(countdown);
    // Refilled before the count is read below, so new spins bring the button back in the same
    // round. It is hidden only when the wheel is idle and no spins are left.
    MultipleCoinLuckDraw::RefillSpins();
    luckyDrawButton->SetActive(countdown != GameDataManager::kWheelIdleText || DataManager::getSurplusNumber() != 0);
}

void MenuOffers::RefreshTaskBadge() {
    if (!taskReceivableImg) return;
    const bool noviceTasksDone = DataManager::GetNoviceTaskIsComplete() != 0;
    const auto count = std::ranges::count_if(GameDataManager::Instance().CumulativeAchievementsArray,
                                             [=](const auto& task) { return CanBeCollected(task, noviceTasksDone); });
    taskReceivableImg->SetActive(count > 0);
    taskReceivableText->text = std::to_string(count);
}

int MenuOffers::FreeCoinsAmount() const {
    // The cast drops any fraction of a coin.
    return static_cast<int>(coinAdition * kBaseFreeCoins);
}
