/*
 * Runs the screen after a death. `OnEnable` does the bookkeeping at once, recording the distance,
 * banking the coins and settling the missions, while routines play the bar and the counters
 * afterwards, so leaving early loses no reward. `Coin` keeps what was banked, for `DoubleCoins` to
 * pay a second time after a video. Two panels share one parent that slides sideways between them.
 * The ways out go through `LevelManager`, and a menu page asked for here is opened by a routine
 * that outlasts the change of scene.
 */
#include "game/ui/results/GameOverUIManager.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/core/Names.h"
#include "game/core/graphics/ViewBlur.h"
#include "game/core/language/Tr.h"
#include "game/core/platform/ScreenshotManager.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/sdk/SDKManager.h"
#include "game/core/text/CountUp.h"
#include "game/core/text/KestrowUtil.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/UserData.h"
#include "game/data/store/MyPlayerPrefs.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/AchievementUIListItem.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/MissionQuestPlayerPrefs.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUIInputManager.h"
#include "game/ui/results/RunResults.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

namespace Kestrow::UI {

using Carrowen::Pathwright::LevelManager;

namespace {

constexpr float kLeaveButtonsDelay = 3;  // seconds

// Waits frame by frame until both menu objects exist, since the page can be opened only once the
// menu has come up.
Routine OpenInMenu(void (MainUIInputManager::*open)()) {
    while (!MainUIInputManager::IsExist() || !MainUIController::IsExist()) co_await NextFrame{};
    // Navigation under this tag is stopped before the page opens, so that the two do not run
    // against each other.
    Scheduler::Stop(Tags::kMainNavigation);
    (MainUIInputManager::Existing()->*open)();
}

}  // namespace

void GameOverUIManager::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    DoubleRewardBtn->onClick.Add(*this, [this] { ShowRewardedVideo(*this, [this] { DoubleCoins(); }); });
    HomeBtn->onClick.Add(*this, [this] { GoHome(); });
    ArtifactBtn->onClick.Add(*this, [this] { GoToMenuAnd(&MainUIInputManager::OpenGalleryByCurrentChapter); });
    CharacterBtn->onClick.Add(*this, [this] { GoToMenuAnd(&MainUIInputManager::OpenCharacterShop); });
    RetryBtn->onClick.Add(*this, [this] { Retry(); });
    GotoScoreBtn->onClick.Add(*this, [this] { MoveToScorePanel(); });
    GotoAchievementBtn->onClick.Add(*this, [this] { MoveToAchievementPanel(); });
    screenShotShareBtn->onClick.Add(*this, [this] { screenShotShareCanvas->SetActive(true); });
}

void GameOverUIManager::OnEnable() {
    isFirstScoreLoading = true;
    const int distance = RecordDistance();
    ShowBest();
    // Comes before `EndMissions`, so the missions' coin reward is read before they are settled.
    BankCoins();
    EndMissions();
    StartRoutine(anim(distance));
    ShowLevelUpHint();
    TakeSouvenir();

    RetryBtn->Object().SetActive(true);
    for (const Ref<Button>& button : {HomeBtn, ArtifactBtn}) {
        button->Object().SetActive(false);
        // Copies the reference, because the loop's list is gone when the call fires. The home
        // button also needs its parent, which `anim` reveals, so it appears at the later of the
        // two moments.
        Scheduler::CallAfter(*this, kLeaveButtonsDelay, [button] { button->Object().SetActive(true); });
    }
}

void GameOverUIManager::OnFrame() {
    // Greyed while no video is ready, since a tap could do nothing; a video that becomes ready makes it live.
    DoubleRewardBtn->interactable = SDKManager::Instance().IsVideoFlag();
    // A development key that plays the count and the shower on random numbers, leaving `Coin`
    // alone and making no `Bank` call here.
    if (Input::DevPressed(Key::S)) {
        const int from = Random::Int(2000, 10000);
        StartRoutine(BeTwiceAsMuch(from, Random::Int(10000, 20000)));
    }
}

// Results

int GameOverUIManager::RecordDistance() {
    const auto& carried = LevelManager::maintainedData;
    // Adds what was carried over, if anything: 400 now and 900 carried give 1,300.
    const int distance = dataManager->GetDistance() + (carried ? carried->distance : 0);
    CurrentScoreText->text = Format("{0:n0}m", distance);
    clsUserAchievement::MaximumRange(distance);
    // The counters may be null, in which case the distance is only shown and passed to the
    // achievements.
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) {
        counters->HowManyMeters = distance;
        counters->save();
    }
    return distance;
}

void GameOverUIManager::ShowBest() {
    BestScoreText->text = Tr("over.best", dataManager->GetHighDistance(dataManager->userData()->selectChapterID));
    BestScoreText->color = KestrowUtil::ConvertColor("FFA200FF");
}

void GameOverUIManager::BankCoins() {
    // Widened before adding, so the sum cannot overflow a 32-bit int on its way to `Earnings`.
    Coin = RunResults::Earnings(int64_t{dataManager->ingameTotalCoin()} + dataManager->missionCompleteCoinReward());
    clsUserAchievement::NumberOfGoldCOINS(Coin);
    RunResults::Bank(Coin);
    RunResults::CountCoins(*this, *ObtainCoins, 0, Coin);
}

// In the frame that banks the coins, so that a kill keeps both or neither. The rows go on showing what the run cleared.
void GameOverUIManager::EndMissions() {
    const auto& slots = Achievement::AchievementManager::Instance().selectedAchievement;
    for (const Ref<Achievement::AchievementUIListItem>& row : missionRows) {
        // An empty slot pins null. `at` throws if a row's index has no slot.
        const auto& mission = slots.at(row->selectedAchievementIndex);
        row->Pin(mission ? mission->Copy() : nullptr);  // a cleared one may come back into a slot, counting anew
    }
    // Only after the rows hold their copies, as settling may change the slots they are taken from.
    LevelManager::Instance().SettleMissions();
}

Routine GameOverUIManager::anim(int distance) {
    Distance->text = UnitConversion(distance) + "/1,500m";
    Routine filling = RunResults::FillBar(slider, static_cast<float>(distance));
    // The double button waits for the bar to fill, and the ways home for two seconds more.
    co_await filling;
    DoubleRewardBtn->Object().SetActive(true);
    co_await Seconds(2);
    HomeBtn->Object().Parent()->SetActive(true);
}

void GameOverUIManager::ShowLevelUpHint() {
    const GameDataManager* game = GameDataManager::Existing();
    // Without game data there is no badge and no hint.
    const bool available = game && game->IsLevelUpAvailable();
    LevelUpBadge->SetActive(available);
    // The badge stays for as long as a level-up is available; the guide stops once it has been
    // seen.
    if (!available || MyPlayerPrefs::HaveSeenLevelUpTutorialInGameUI() || !LevelupTutorialPanel) return;
    // It waits for the rider button, which shows with the ways home.
    LevelupTutorialPanel->GuideToMainPlayerBtn();
    // The screen may be enabled again, and handlers would pile up on the panel.
    LevelupTutorialPanel->onShown.Clear();
    // Marked as seen when the panel shows, not when it is asked for, so a player who leaves
    // earlier still gets it next time.
    LevelupTutorialPanel->onShown.Add(*this, [] { MyPlayerPrefs::HaveSeenLevelUpTutorialInGameUI.Set(true); });
    LevelupTutorialPanel->OpenPanel(nullptr, 0);
}

// Paid at once, since the player may leave before the coins have flown.
void GameOverUIManager::DoubleCoins() {
    // Hidden first, so that the reward cannot be claimed twice.
    DoubleRewardBtn->Object().SetActive(false);
    DoubledMark->SetActive(true);
    // Pays the same amount again: with 350 earned, `BankCoins` paid 350 and this pays 350 more,
    // while the label counts from 350 to 700. The doubling saturates instead of overflowing.
    RunResults::Bank(Coin);
    StartRoutine(BeTwiceAsMuch(Coin, SaturatingMultiply(Coin, 2)));
}

Routine GameOverUIManager::BeTwiceAsMuch(int from, int to) {
    RunResults::CountCoins(*this, *ObtainCoins, from, to);
    // Lets the count get going before the coins fly.
    co_await Seconds(1.3f);
    RunResults::ShowerCoins(*this, *coinCollectEffect, *CoinDestination, to);
}

int GameOverUIManager::GetTotalScore() const {
    return dataManager->GetIngameTotalScore();
}

// The screenshot

void GameOverUIManager::TakeSouvenir() {
    // A picture that already exists is kept, and no second one is taken.
    if (ScreenshotManager* screenshots = ScreenshotManager::Existing(); screenshots && !screenshots->Preview()) {
        // The blur is lifted for the capture only, or the picture would come out blurred.
        SetViewBlur(false);
        screenshots->Capture(false);
        SetViewBlur(true);
    }
    ShowScreenShot();
}

void GameOverUIManager::ShowScreenShot() {
    const ScreenshotManager* screenshots = ScreenshotManager::Existing();
    const bool taken = screenshots && screenshots->Preview();
    screenShotCircle->SetActive(taken);
    if (!taken) return;
    const Pixels& picture = screenshots->Picture();
    Sprite lowerSquare = screenshots->Preview();
    // Cuts a portrait picture to a square: 1080 by 2160 gives 1 - 0.5 = 0.5, so half the height is
    // used. A picture wider than tall would give a negative start.
    lowerSquare.uv.min.y = 1 - static_cast<float>(picture.width) / static_cast<float>(picture.height);
    screenShotRawImage->sprite = lowerSquare;
}

// The two panels

void GameOverUIManager::MoveToScorePanel() {
    // Each panel button goes away when its slide starts, and the opposite one appears on arrival,
    // so no slide is started against another from these buttons.
    GotoScoreBtn->Object().SetActive(false);
    const auto arrive = [this] {
        // An endless chapter gets no button back to the missions.
        GotoAchievementBtn->Object().SetActive(!IsEndless());
        // The count from distance to total score plays on the first arrival after each enabling;
        // later visits find the flag cleared.
        if (!std::exchange(isFirstScoreLoading, false)) return;
        StartRoutine(CountUp(CurrentScoreText, dataManager->GetDistance(), GetTotalScore(), 1));
    };
    // The score panel lies one screen width to the right, so a width of 1080 moves the parent to x
    // = -1080.
    SlidePanels(-Object().Require<UiRect>().Size().x, {*this, arrive});
}

void GameOverUIManager::MoveToAchievementPanel() {
    GotoAchievementBtn->Object().SetActive(false);
    SlidePanels(0, {*this, [this] { GotoScoreBtn->Object().SetActive(true); }});
}

Routine GameOverUIManager::WaitAndMoveToScorePanel() {
    co_await Seconds(movePanelWaitingTime);
    MoveToScorePanel();
}

void GameOverUIManager::SlidePanels(float x, Callback<> onDone) {
    // Starts from wherever the parent stands now, and keeps its y, so only x changes.
    const Vec2 from = PanelParent->AnchoredPosition();
    Tween::Value(*this, from.x, x, {.duration = movePanelTime, .easing = Easing::OutBack, .onDone = std::move(onDone)},
                 [this, from](float now) {
                     PanelParent->SetAnchoredPosition({now, from.y});
                 });
}

// Leaving

void GameOverUIManager::GoHome() {
    // The level is chosen before the menu loads, so the menu finds it already set.
    if (auto* game = GameDataManager::Existing()) game->SetCurrChapterLevel(game->userData()->optionalMaxLevel);
    LevelManager::Instance().GotoLevel(SceneNames::kMenu);
}

void GameOverUIManager::GoToMenuAnd(void (MainUIInputManager::*open)()) {
    LevelManager::Instance().GotoLevel(SceneNames::kMenu, [open] {
        // Run on the game data object rather than on this screen, since the wait goes on after the
        // run's scene is left. Without game data the menu still loads, but no page opens.
        if (const auto* game = GameDataManager::Existing()) Scheduler::Run(*game, OpenInMenu(open));
    });
}

void GameOverUIManager::Retry() {
    // The retry is announced before the restart, while this run is still the current one.
    if (auto* game = GameDataManager::Existing()) game->RetryChapterBtnClicked();
    LevelManager::Instance().RestartGame();
}

bool GameOverUIManager::IsEndless() const {
    return dataManager->userData()->GetSelectedChapter()->isInfinityMode;
}

}  // namespace Kestrow::UI
