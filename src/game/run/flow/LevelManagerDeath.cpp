/*
 * Takes a hero's death from its report to a revive or the game over. `KillCharacter` admits one
 * death at a time, its routine plays the death, and `AllCharactersAreDead` then charges a life and
 * offers a revive or ends the run. Revives create no new heroes while the list is filled; they
 * reset the existing ones and restart the level. The game over is a chain of screens, in which
 * closing one calls back here to open the next: boards first, then gallery pieces, then the final
 * screen.
 */
#include "engine/base/Format.h"
#include "game/core/sdk/SDKManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/GalleryPieceParentPare.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/progression/gallery/InGameGalleryUI.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/flow/RunEvents.h"
#include "game/run/track/ResetableGameObject.h"
#include "game/run/track/TolvriderSpawner.h"
#include "game/ui/hud/Boxtip.h"
#include "game/ui/results/InGameUIRewardCanvas.h"
#include "game/ui/run/GUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Carrowen::Pathwright {
namespace {

constexpr float kFatalDepth = 4;  // metres below the track
constexpr float kDeathAnimationSeconds = 3.1f;
constexpr float kToastSeconds = 2;

/// Hidden ones too, but not those whose segment waits in its pool.
void RespawnLaidProps() {
    for (auto* prop : Scene::Active().FindAll<ResetableGameObject>(Inactive::Include)) {
        const SceneObject* parent = prop->Object().Parent();
        if (!parent || parent->ActiveInHierarchy()) prop->OnRespawn();
    }
}

}  // namespace

// The tutorial measures from height 0, other chapters from the head of the track, so a descending
// track lowers the limit with it: with the head at y -20, a hero dies once his centre is below
// -24. Until a spawner and a laid segment are known, nobody counts as fallen.
bool LevelManager::CheckDeathCondition(const Bounds& characterBounds) const {
    if (IsTutorial) return characterBounds.center.y < -kFatalDepth;
    return lastSpawner && lastSpawnedMap && characterBounds.center.y < lastSpawnedMap->Position().y - kFatalDepth;
}

void LevelManager::KillCharacter(PlayableCharacter& player, bool isOutOfBound) {
    // Past the finish line the run is won, whatever happens to the hero.
    if (isDying || isFinish) return;
    // Set before the routine starts, because the death animation leaves over three seconds in
    // which the same hero could be reported again. `InstantiateCharacters` and
    // `TutorialResetCharacter` clear it.
    isDying = true;
    Log::Info(Format("玩家死亡：  {0}   {1}", player.Object().name, isOutOfBound));
    StartRoutine(KillCharacterCo(player, isOutOfBound));
}

// A fall goes on to the consequences at once; only other deaths wait for the animation.
Routine LevelManager::KillCharacterCo(Ref<PlayableCharacter> player, bool isOutOfBound) {
    if (isOutOfBound) {
        player->OutOfBoundDie();
    } else {
        player->Die();
        co_await Seconds(kDeathAnimationSeconds);
    }
    AllCharactersAreDead();
}

void LevelManager::AllCharactersAreDead() {
    SaveChapterRecords();
    // A death in the tutorial costs no life and leaves the status alone; the tutorial manager gets
    // the first hero's position, and the props are laid out again.
    if (IsTutorial) {
        TutorialManager::Instance().OnPlayerCharacterDead(CurrentPlayableCharacters.at(0)->Object().Position());
        RespawnLaidProps();
        return;
    }

    GameManager& game = GameManager::Instance();
    game.SetStatus(GameManager::GameStatus::LifeLost);
    RaiseRunEvent(CwGameEvent::kLifeLost);
    // Restores the points that `OnFrame` last copied, dropping anything added since.
    game.SetPoints(savedPoints);
    game.LoseLives(1);
    // `LoseLives` does not stop at 0, hence the `<=`. Starting from 3 lives, the first two deaths
    // leave 2 and 1, and the third ends the run.
    if (game.CurrentLives <= 0) {
        SetGameOver();
        return;
    }

    Log::Info(Format("SetLifeLostScreen（设置寿命损失屏幕）   {0} isFirstDie（是否第一次死亡）   {1}",
                     game.CurrentLives, dataManager->isFirstDie()));
    // Without a revive video there is no choice to offer, so the run ends despite the remaining
    // lives, once the note has gone.
    if (SDKManager::Instance().IsVideoFlag()) {
        GUIManager::Instance().SetLifeLostScreen();
    } else {
        if (Boxtip::Instance) Boxtip::Instance->Show("暂无复活视频", kToastSeconds);
        StartRoutine(GameOverAfterNote());
    }
    if (dataManager->isFirstDie()) Log::Info("第一次复活");
}

/// The note would cover the screens of the game over, so they wait until it has gone.
Routine LevelManager::GameOverAfterNote() {
    co_await Seconds(kToastSeconds);
    SetGameOver();
}

void LevelManager::ReviveByAds() {
    HasReviveByAds = true;
    ResetWithFly();
}

void LevelManager::ReviveByJewel() {
    ResetWithFly();
}

// The heroes are reset first, so that `PrepareStart` sets the camera and the running status with
// them already in place.
void LevelManager::ResetWithFly() {
    InstantiateCharacters(true);
    PrepareStart();
    dataManager->Revive();
}

// Takes the segment's props down first; `LevelStart`, reached through `PrepareStart`, then
// respawns them. Unlike `ResetWithFly`, the heroes restart without flying.
void LevelManager::ResetLevel() {
    if (lastEnterMap) {
        for (auto* prop : lastEnterMap->GetAllInChildren<Kestrow::IResetable>(Inactive::Include)) prop->OnUnspawn();
    }
    InstantiateCharacters(false);
    PrepareStart();
    dataManager->Revive();
}

void LevelManager::SetGameOver() {
    Log::Info("设置游戏死亡相关逻辑");
    Log::Info(Format("当前距离为：{0}", TotalDistance()));
    RecordBestDistance();
    // Each game over walks through the gallery pieces from the first one again.
    currentCollectedArtifactIndex = 0;
    if (obtainedBoards.empty()) {
        OpenGalleryOrGameOver();
    } else {
        GUIManager::Instance().SetGalleryScreen();
        GUIManager::Instance().TouchController->SetActive(false);
        OpenBoardReward();
    }
    // Opening a screen does not wait for the player, so the status changes while the first reward
    // is still showing.
    GameManager::Instance().SetStatus(GameManager::GameStatus::GameOver);
    RaiseRunEvent(CwGameEvent::kGameOver);
}

void LevelManager::GotoGameOverScreen() {
    GUIManager::Instance().SetGameOverScreen();
}

void LevelManager::OpenBoardReward() {
    // The board stays at the front of the queue while its screen is open; the callback needs it
    // there to equip and then remove it.
    GUIManager::Instance().RewardScreen->Open(obtainedBoards.front(),
                                              {*this, [this] { AfterBoardRewardOpenCallback(); }});
}

// With two boards queued, closing the first equips it and opens the second; closing that one
// equips it too, brings the touch controls back and moves on to the gallery.
void LevelManager::AfterBoardRewardOpenCallback() {
    if (!obtainedBoards.empty()) {
        if (auto* data = Kestrow::GameDataManager::Existing()) data->EquipBoard(obtainedBoards.front()->index);
        obtainedBoards.erase(obtainedBoards.begin());
    }
    if (!obtainedBoards.empty()) {
        OpenBoardReward();
        return;
    }
    GUIManager::Instance().TouchController->SetActive(true);
    OpenGalleryOrGameOver();
}

void LevelManager::AfterGalleryOpenCallback() {
    ++currentCollectedArtifactIndex;
    OpenGalleryOrGameOver();
}

// Runs once per piece and once more to leave: with two pieces, indices 0 and 1 open the gallery
// and 2 opens the game-over screen. With none, the first call goes straight there. The gallery
// screen is set up only for the first piece.
void LevelManager::OpenGalleryOrGameOver() {
    if (currentCollectedArtifactIndex >= dataManager->ingameTotalArtifactCount()) {
        GotoGameOverScreen();
        return;
    }
    if (currentCollectedArtifactIndex == 0) GUIManager::Instance().SetGalleryScreen();
    const GalleryPieceParentPare& found = dataManager->collectedImagePieces().at(currentCollectedArtifactIndex);
    InGameGalleryUI::Instance().Open(*found.imageParent, *found.selectedPiece,
                                     {*this, [this] { AfterGalleryOpenCallback(); }});
}

}  // namespace Carrowen::Pathwright
