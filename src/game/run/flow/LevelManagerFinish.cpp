#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/graphics/ViewBlur.h"
#include "game/core/platform/EventLogManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/flow/RunEvents.h"
#include "game/ui/results/RunResults.h"
#include "game/ui/results/UIWinCanvas.h"
#include "game/ui/run/GUIManager.h"

namespace Carrowen::Pathwright {
namespace {

using Kestrow::GameDataManager;

constexpr float kLastFlightSeconds = 5.1f;  // from the finish line to the level-clear screen
constexpr int kLevelLength = 1500;          // metres, as the level missions count a finish

/// After the last chapter comes the first.
std::string SceneAfter(std::string_view scene) {
    const auto& order = Chapter::sceneNameSorted;
    const size_t position = std::ranges::find(order, scene) - order.begin();
    return order[(position + 1) % order.size()];
}

LoadCallback WithMenuMusic(LoadCallback then) {
    return [then = std::move(then)] {
        if (SoundManager* sound = SoundManager::Existing()) {
            sound->StopBackground();
            sound->StopAmbienceBackground();
            sound->PlayBackgroundMusic(sound->MainMusic);
        }
        if (then) then();
    };
}

}  // namespace

int LevelManager::TotalDistance() const {
    return dataManager->GetDistance() + (maintainedData ? maintainedData->distance : 0);
}

void LevelManager::SaveChapterRecords() {
    if (!GameDataManager::IsExist()) return;
    Kestrow::DataManager::SaveChapterData();
    Kestrow::DataManager::SaveChapterLevel();
}

void LevelManager::RecordBestDistance() {
    if (IsTutorial) return;
    const auto user = dataManager->userData();
    GameDataManager* data = GameDataManager::Existing();
    if (!data) {
        dataManager->SetHighDistance(std::min(dataManager->GetDistance(), user->GetSelectedChapter()->goalDistance));
        return;
    }
    // Recording a clear grants the board, after which it is no longer found.
    const auto board = BoardData::GetChapterCompleteRewardBoard(user->selectChapterID);
    data->RecordRun();
    if (board && board->isBuy) obtainedBoards.push_back(board);
}

void LevelManager::SaveMaintainedData() {
    RecordBestDistance();
    const SnowBoardPlayer& hero = *CurrentPlayableCharacters.at(0);
    maintainedData = MaintainedData{
        .maxHealth = hero.healthComponent->maxHealth,
        .currentHealth = hero.healthComponent->GetCurrentHealth(),
        .comboCount = hero.colorComponent->ComboValue,
        .currentCoin = dataManager->ingameTotalCoin(),
        .hasReviveByAds = HasReviveByAds,
        .distance = TotalDistance(),
        .remainLives = GameManager::Instance().CurrentLives,
    };
}

void LevelManager::GameFinish() {
    if (isFinish) return;
    Log::Info("选手到达终点线");
    isFinish = true;
    StartRoutine(GameFinishCo());
}

// In the frame in which the level-clear screen banks its coins, or in which the player leaves the finish sequence for
// good: a kill before either finds the level neither passed nor paid, never passed and unpaid.
void LevelManager::RecordClear() {
    if (std::exchange(clearRecorded, true)) return;
    const int level = GameDataManager::CurrentOrFirstLevel()->LevleID;
    if (dataManager->isFirstDie()) clsUserAchievement::OneLife(1);
    // The line stands at the goal; the hero's own count reaches it a metre or so later.
    dataManager->UpdateScore(dataManager->userData()->GetSelectedChapter()->goalDistance);
    CountFinish(level);
    RecordBestDistance();
    SaveChapterRecords();
    if (!GameDataManager::IsExist()) return;
    UnlockNextLevel(level);
    GameDataManager::Instance().NoteChapterCompleted();
}

// A player who leaves the finish sequence, by the pause screen or by closing the game, is paid what its screen would
// pay for the coins of that moment, with the stars judged on them, and the missions end: all in one frame.
void LevelManager::BankFinish() {
    if (clearRecorded) return;
    RunResults::PayClear(dataManager->ingameTotalCoin());
    RecordClear();
    SettleMissions();
}

void LevelManager::BankLeftRun() {
    if (isFinish) return BankFinish();
    dataManager->SaveIngameData();
    SettleMissions();
}

Routine LevelManager::GameFinishCo() {
    co_await Seconds(kLastFlightSeconds);
    if (isLeaving) co_return;
    Log::Info("不主动加载关卡，显示通关UI");
    GameManager::Instance().UnPause();
    RecordClear();  // with what the hero gathered and landed past the line
    ShowLevelClear(GameDataManager::CurrentOrFirstLevel()->LevleID);
}

void LevelManager::CountFinish(int level) {
    clsUserAchievement::NumberOfCustomsClearance(level);
    clsUserAchievement::CompleteInnings(1);
    clsUserAchievement::MaximumRange(TotalDistance());

    MissionQuestPlayerPrefs& counters = MissionQuest::Instance().GetMissData(level);
    counters.HowManyMeters = kLevelLength;
    counters.Turnover = counters.Nowturnover;
    counters.save();
    // The distance is judged only in this scene; the level-clear screen judges the stars again with its coins.
    if (GameDataManager::IsExist())
        clsUserAchievement::LevelStar(level, 1 + static_cast<int>(counters.GetSatr().size()));
}

void LevelManager::ShowLevelClear(int level) {
    GUIManager& gui = GUIManager::Instance();
    gui.InGameUIScreen->SetActive(false);
    gui.UIWinCanvas->SetActive(true);
    gui.currentState = GUIManager::GameGUIState::GAMEOVER;
    SetViewBlur(true);
    if (SnowBoardPlayer* hero = CurrentPlayingCharacter()) hero->OutOfBoundDie();
    RaiseRunEvent(CwGameEvent::kGameOver);
    gui.UIWinCanvas->Require<Kestrow::UI::UIWinCanvas>().Win(level, dataManager->ingameTotalCoin());
    // All that the screen shows as earned is stored as it opens, and its missions do not ride on with next.
    SettleMissions();
}

void LevelManager::UnlockNextLevel(int level) {
    GameDataManager& data = GameDataManager::Instance();
    UserData& user = *data.userData();
    const int levelCount = static_cast<int>(data.chapterLevels.size());
    Log::Info(Format("可选择的最高关卡为：{0} 当前选择的关卡为：{1} 当前关卡的list大小为：{2}", user.optionalMaxLevel,
                     user.selectedLevelIndex, levelCount));
    const int next = user.selectedLevelIndex + 1;
    if (user.optionalMaxLevel < next && next < levelCount) user.optionalMaxLevel = next;
    data.GetChapterLevel(user.optionalMaxLevel)->isUnLuck = true;
    data.GetCurrChapterLevel()->isPass = true;
    Kestrow::DataManager::SaveUserData();
    Kestrow::DataManager::SaveChapterLevel();
    Log::Info(Format("当前关卡：{0}，当前解锁的最关卡：{1}", user.selectedLevelIndex, user.optionalMaxLevel));
    if (sceneName != SceneNames::kTutorial) data.SetCurrLevelVUnlock(data.NextLevelID(level));
}

void LevelManager::SettleMissions() {
    if (IsTutorial || std::exchange(missionsSettled, true)) return;
    // An endless stage takes up whatever slots the menu had loaded last; they are not its own to settle.
    const auto user = dataManager->userData();
    if (!user || user->GetSelectedChapter()->isInfinityMode) return;
    Kestrow::DataManagerCore::Active().BankMissions();
    Kestrow::Achievement::AchievementManager::Instance().ClearCompletedAchievements();
    dataManager->SaveAllSelectedMission();
}

void LevelManager::OnApplicationQuit() {
    // Closing the window ends the run too.
    if (isFinish) BankFinish();
    SettleMissions();
}

void LevelManager::GotoNextLevel() {
    if (std::exchange(isLeaving, true)) return;
    const auto user = dataManager->userData();
    const auto chapter = user->GetSelectedChapter();
    EventLogManager::SendEventLog(Format("ch_complete_{0}", chapter->chapterName));
    SaveMaintainedData();
    maintainedData->distance = 0;
    if (GameDataManager::IsExist()) {
        // Stored at once, with the level the clear selected, so that a launch after a kill resumes here.
        user->selectChapterID = chapter->GetNextChapterID();
        Kestrow::DataManager::SaveUserData();
    }
    const std::string next = SceneAfter(sceneName);
    StartRoutine(GotoNextLevelCo(next));
    Log::Info("Level加载关卡：" + next);
}

Routine LevelManager::GotoNextLevelCo(std::string levelName) {
    Routine fade = FadeOut();
    co_await fade;
    dataManager->SetIsFirstDie(true);  // each chapter counts its own revivals
    LoadingSceneManager::LoadScene(levelName, {}, dataManager->userData()->GetSelectedChapter());
}

void LevelManager::GotoLevel(std::string levelName, LoadCallback callback) {
    if (std::exchange(isLeaving, true)) return;
    if (isFinish) BankFinish();  // a finish reached is kept, even when the player leaves before its screen
    dataManager->ResetIngameData();
    ClearMaintainedData();  // only next carries the run on
    // A board won in a run that ends here is owned; announcing and equipping it after a later death would surprise.
    obtainedBoards.clear();
    StartRoutine(GotoLevelCo(std::move(levelName), std::move(callback)));
}

void LevelManager::RestartGame(LoadCallback callback) {
    // A scene that was started on its own need not be the selected chapter's.
    const bool selected = GameDataManager::IsExist();
    GotoLevel(selected ? dataManager->userData()->GetSelectedChapter()->MySceneName() : sceneName, std::move(callback));
}

void LevelManager::GameOverAction() {
    GameManager::Instance().UnPause();
    GotoLevel(sceneName);
}

Routine LevelManager::GotoLevelCo(std::string levelName, LoadCallback callback) {
    Routine fade = FadeOut();
    co_await fade;
    GameManager::Instance().UnPause();
    if (levelName.empty()) {
        LoadingSceneManager::LoadScene(SceneNames::kStartScreen);
    } else if (levelName == SceneNames::kMenu) {
        LoadingSceneManager::LoadScene(levelName, WithMenuMusic(std::move(callback)));
    } else {
        Log::Info(" 等待一小段时间，然后加载指定的级别");
        LoadingSceneManager::LoadScene(levelName, std::move(callback), dataManager->userData()->GetSelectedChapter());
    }
}

Routine LevelManager::FadeOut() {
    if (GUIManager* gui = GUIManager::Existing()) gui->FaderOn(true, OutroFadeDuration);
    if (Time::Scale() > 0) co_await Seconds(OutroFadeDuration);
}

}  // namespace Carrowen::Pathwright
