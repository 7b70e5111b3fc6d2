/*
 * Starts a chapter scene and puts its heroes on the track. `OnStart` resets the run's figures and
 * launches `CameraIntro`, which creates the heroes, waits out the intro and hands over to
 * `LevelStart`; a restart after a death goes through `InstantiateCharacters` and `PrepareStart`
 * instead, without the intro. Both paths place heroes with `HeroPosition`, relative to the segment
 * entered last if there is one. State carried over from the previous chapter is applied when a
 * hero is created, not when one is revived. The rest handles speed, colours, boards and controls.
 */
#include "game/run/flow/LevelManager.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/core/sdk/SDKManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/FeverComponent.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/Board.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/RunEvents.h"
#include "game/run/penguins/PenguinAI.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/track/IResetable.h"
#include "game/run/track/TolvriderSpawner.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "game/ui/run/GUIManager.h"

namespace Carrowen::Pathwright {
namespace {

using CameraState = CameraBehavior::CameraState;
using Kestrow::GameDataManager;

constexpr float kIntroSeconds = 3.5f;
constexpr Vec3 kStartVelocity{0, 0, 5};
constexpr float kStartLift = 10;  // metres above the track at which a new hero appears
constexpr float kReviveLift = 3;
// The comparison is strict: a best of 100 gets no marker, while 101 gets one.
constexpr int kLeastMarkedRecord = 100;  // metres; a best distance up to this gets no marker
constexpr int kTutorialHealth = 150;
constexpr int kTutorialColorId = 2;
constexpr float kTutorialFeverSeconds = 2;

void ShowCoins(int coins) {
    if (InGameUICanvasComp* hud = InGameUICanvasComp::Existing()) hud->UpdateCoin(coins, 0);
}

}  // namespace

void LevelManager::OnCreate() {
    PenguinAI::ResetSpawnCount();
    Singleton::OnCreate();
    dataManager = Kestrow::DataManagerBase::Active();
    sceneName = Scenes::ActiveName();
    if (!IsTutorial) ThemeManager::Instance().ShuffleColorSet();
}

void LevelManager::OnStart() {
    HasReviveByAds = false;
    Speed = InitialSpeed;
    DistanceTraveled = 0;
    ManageControlScheme();

    GameManager& game = GameManager::Instance();
    // Gives a death something to go back to before the first `OnFrame` has copied the points.
    savedPoints = game.Points;
    game.SetStatus(GameManager::GameStatus::BeforeGameStart);
    game.SetPointsPerSecond(PointsPerSecond);
    if (GUIManager* gui = GUIManager::Existing()) {
        gui->SetLevelName(sceneName);
        gui->FaderOn(false, IntroFadeDuration);
    }
    StartRoutine(CameraIntro());

    SoundManager& sound = SoundManager::Instance();
    if (IsTutorial) {
        sound.PlayBackgroundMusic(sound.Chapter1);
        sound.PlayBackgroundAmbience(sound.Chapter1Am);
    } else {
        sound.PlayBackgroundMusicBySelectedChapter();
    }
}

void LevelManager::OnFrame() {
    savedPoints = GameManager::Instance().Points;
    DistanceTraveled += Speed * Time::kStep;
    // The cap limits only this acceleration; a speed already above it is left alone rather than
    // cut back. With the defaults, going from 10 to 50 at 1 a second takes about 40 seconds.
    if (Speed < MaximumSpeed) Speed += SpeedAcceleration * Time::Delta();
    RunningTime += Time::Delta();
}

SnowBoardPlayer* LevelManager::CurrentPlayingCharacter() const {
    return HasCharacter() ? CurrentPlayableCharacters.front().Get() : nullptr;
}

void LevelManager::SetLastEnterMap(SceneObject& segment) {
    lastEnterMap = segment;
    if (GUIManager* gui = GUIManager::Existing()) gui->SetLevelNameTest(sceneName);
}

void LevelManager::SetLastSpawner(Kestrow::TolvriderSpawner& spawner) {
    lastSpawner = spawner;
    if (IsTutorial || !newRecordPrefab) return;
    const auto user = dataManager->userData();
    const int best = dataManager->GetHighDistance(user->selectChapterID);
    // In a chapter with an end, a best distance at or beyond that end would put the marker past
    // the track, so it is left out. An infinity chapter has no such limit.
    const bool onTheTrack = user->GetSelectedChapter()->isInfinityMode || spawner.DistanceToEnd > best;
    if (best > kLeastMarkedRecord && onTheTrack) {
        // The best distance serves directly as the z coordinate, so a record of 250 puts the
        // marker at z 250, 2 above zero height.
        newRecordInstance = newRecordPrefab.Instantiate({.position = Vec3(0, 2, best)});
    }
}

// The heroes appear at the start of the intro, but the status stays `BeforeGameStart` until
// `LevelStart`, so no points per second accrue during those 3.5 seconds.
Routine LevelManager::CameraIntro() {
    co_await NextPhysicsStep{};
    isFinish = false;
    clearRecorded = false;
    CameraBehavior::Instance().ChangeState(CameraState::ACROBATIC_JUMP);
    InstantiateCharacters(false);
    co_await Seconds(kIntroSeconds);
    CameraBehavior::Instance().ChangeState(CameraState::SMOOTH_FOLLOW);
    LevelStart();
}

// Clearing `isFinish` matters beyond the finish itself: `KillCharacter` ignores deaths while it is
// set.
void LevelManager::PrepareStart() {
    isFinish = false;
    clearRecorded = false;
    CameraBehavior::Instance().ChangeState(CameraState::FOLLOW);
    LevelStart();
}

void LevelManager::LevelStart() {
    GameManager& game = GameManager::Instance();
    game.SetStatus(GameManager::GameStatus::GameInProgress);
    game.AutoIncrementScore(true);
    // Brings back the props of the segment the hero restarts on, including inactive ones. On a
    // first start no segment may have been entered yet, so there may be nothing to respawn.
    if (lastEnterMap) {
        for (auto* prop : lastEnterMap->GetAllInChildren<Kestrow::IResetable>(Inactive::Include)) prop->OnRespawn();
    }
    CameraBehavior::Instance().InitZoomPosition();
    RaiseRunEvent(CwGameEvent::kGameStart);
    SDKManager::Instance().ShowBanner();
}

// Clearing `isDying` lets the next death be reported. The hero list decides the path: an empty one
// is filled with `PlayerCount` new heroes, otherwise the existing objects are reused.
void LevelManager::InstantiateCharacters(bool startWithFly, float) {
    isDying = false;
    if (HasCharacter()) {
        for (int i = 0; i < std::ssize(CurrentPlayableCharacters); ++i) {
            ReviveHero(*CurrentPlayableCharacters[i], i, startWithFly);
        }
    } else {
        for (int i = 0; i < PlayerCount; ++i) CreateHero(i);
    }
    RaiseRunEvent(CwGameEvent::kPlayableCharactersInstantiated);
}

// On a segment, the start's z acts as an offset into it, while x and y come from the segment
// alone. With the start at (0, 1, 5), the segment at (0, 0, 200), spacing 1 and lift 3, hero 1
// stands at (1, 3, 205). Without a segment, the start position is the base for all three axes.
Vec3 LevelManager::HeroPosition(int index, float lift) const {
    const Vec3 start = StartingPosition->Position();
    const Vec3 base = lastEnterMap ? lastEnterMap->Position() : start;
    return {base.x + DistanceBetweenCharacters * index, base.y + lift, start.z + (lastEnterMap ? base.z : 0)};
}

void LevelManager::CreateHero(int index) {
    const Vec3 position = HeroPosition(index, kStartLift);
    auto& hero = HeroTemplate().Instantiate({.position = position}).Require<SnowBoardPlayer>();
    hero.characterData = HeroRecord();
    ChangeSelectedBoard(hero);
    hero.SetInitialPosition(position);
    hero.SetVelocity(kStartVelocity);
    hero.StartChapter();
    hero.StartFly(true, false);
    // Comes after `StartChapter` and `StartFly`, so the carried-over health, combo and lives are
    // the last values written here.
    if (maintainedData) ApplyMaintainedData(hero);
    CurrentPlayableCharacters.push_back(hero);
    // Must follow the `push_back`, because only heroes in the list are coloured. Each call draws
    // one colour for the whole list, so with several heroes the last draw applies to all.
    SetRandomColorToPlayer();
}

// Reuses the hero's object, so the rotation, spin and velocity left from the death are overwritten
// before `Revive`. The lift applies only above a segment; back at the starting position it is 0.
void LevelManager::ReviveHero(SnowBoardPlayer& hero, int index, bool startWithFly) {
    const Vec3 position = HeroPosition(index, lastEnterMap ? kReviveLift : 0);
    hero.Object().SetRotation(kNoRotation);
    hero.Object().SetPosition(position);
    hero.SetInitialPosition(position);
    hero.characterData = HeroRecord();
    hero.rigidbodyInterface->ResetAngularVelocity();
    hero.SetVelocity(kStartVelocity);
    Log::Info(
        Format("*** Reset Position = {0}", Format("({0:F1}, {1:F1}, {2:F1})", position.x, position.y, position.z)));
    hero.Revive();
    if (startWithFly) hero.StartFly(true, false);
}

void LevelManager::ApplyMaintainedData(SnowBoardPlayer& hero) {
    hero.healthComponent->ResetWithMaintainedData(*maintainedData);
    dataManager->InitIngameDataToNextLevel(*maintainedData);
    hero.colorComponent->ComboValue = maintainedData->comboCount;
    ShowCoins(maintainedData->currentCoin);
    HasReviveByAds = maintainedData->hasReviveByAds;
    GameManager::Instance().SetLives(maintainedData->remainLives);
}

void LevelManager::ShowMaintainedData() {
    ShowCoins(maintainedData ? maintainedData->currentCoin : 0);
}

Template LevelManager::HeroTemplate() const {
    // The debug hero is used only when no `GameDataManager` exists; with one, the record's prefab
    // wins even if a debug hero is set.
    if (DebugCharacter && !GameDataManager::IsExist()) return DebugCharacter;
    return Templates::Find(HeroRecord()->prefabPath);
}

std::shared_ptr<CharacterData> LevelManager::HeroRecord() const {
    return IsTutorial ? GetTutorialCharacter() : dataManager->GetEquipedCharacter();
}

std::shared_ptr<CharacterData> LevelManager::GetTutorialCharacter() const {
    const GameDataManager* data = GameDataManager::Existing();
    if (!data || data->characterArray.empty()) return dataManager->GetEquipedCharacter();
    // Works on a clone, so the tutorial's health and level do not end up in the shared character
    // array.
    auto character = data->characterArray.front()->Clone();
    character->health = kTutorialHealth;
    character->level = CharacterData::maxLevel;
    return character;
}

// Removes the fitted board before attaching the equipped one. The colour component must receive
// the new board's renderers before `SetRandomColorToPlayer` runs, which is why `CreateHero` calls
// this earlier. The runtime materials are set before the renderers are handed over.
void LevelManager::ChangeSelectedBoard(SnowBoardPlayer& spc) {
    for (SceneObject* fitted : spc.BoardParentGO->Children()) fitted->Destroy();
    spc.boardData = dataManager->GetEquipedBoard();
    SceneObject& model = Templates::Find(spc.boardData->prefabPath).Instantiate({.parent = spc.BoardParentGO});
    model.SetLocalRotation(kNoRotation);
    model.SetLocalPosition(kZero);
    auto& board = model.Require<Board>();
    board.SetRuntimeMaterials();
    spc.colorComponent->boardTailRenderer = board.BoardColorRenderer;
    spc.colorComponent->BoardRenderer = board.BoardRenderer;
}

void LevelManager::SetRandomColorToPlayer() {
    const ThemeManager& theme = ThemeManager::Instance();
    const RuntimeColorset& color =
        IsTutorial ? theme.runtimeColorSets.at(theme.FindShuffledId(kTutorialColorId)) : theme.RandomColor();
    for (const auto& hero : CurrentPlayableCharacters) hero->colorComponent->ChangeColor(color, true, false);
}

void LevelManager::ManageControlScheme() {
    const GUIManager* gui = GUIManager::Existing();
    if (!gui) return;
    // Each control object is shown only for its own scheme, so `VirtualPad` hides both. A path
    // that is not found is skipped.
    const auto show = [&](std::string_view path, Controls scheme) {
        if (SceneObject* controls = gui->Object().Find(path)) controls->SetActive(ControlScheme == scheme);
    };
    show("Canvas/Touch Controller/MainActionButton", Controls::SingleButton);
    show("Canvas/Touch Controller/Kestrow", Controls::Kestrow);
}

// Puts the heroes back at a given position without `Revive` or a lift, and starts them in fever.
// It also clears `isDying`, since this route bypasses `InstantiateCharacters`.
void LevelManager::TutorialResetCharacter(Vec3 position) {
    isDying = false;
    for (const auto& hero : CurrentPlayableCharacters) {
        hero->Object().SetPosition(position);
        hero->SetInitialPosition(position);
        hero->SetVelocity(kStartVelocity);
        hero->StartChapter();
        hero->feverComponent->StartRightOnFever(kTutorialFeverSeconds);
    }
    CameraBehavior::Instance().ChangeState(CameraState::FOLLOW);
    CameraBehavior::Instance().InitZoomPosition();
}

void LevelManager::TemporarilyMultiplySpeed(float factor, float duration) {
    StartRoutine(TemporarilyMultiplySpeedCoroutine(factor, duration));
}

// At speed 10, a factor of 2 gives 20 and the end returns to exactly 10, whatever `OnFrame` added.
// The maximum is not applied here: 30 becomes 60 under a cap of 50, and acceleration rests
// meanwhile.
Routine LevelManager::TemporarilyMultiplySpeedCoroutine(float factor, float duration) {
    const float before = Speed;
    Speed *= factor;
    co_await Seconds(duration);
    Speed = before;
}

// The distance is added to the extents, which are half sizes, so the box grows by that much on
// every side. With extents of 10 around 0 and a distance of 5, an object spanning 16 to 18 on one
// axis is recycled, while one spanning 14 to 18 there can still intersect.
bool LevelManager::CheckRecycleCondition(const Bounds& objectBounds, float destroyDistance) const {
    return !objectBounds.Intersects({RecycleBounds.center, RecycleBounds.extents + destroyDistance});
}

}  // namespace Carrowen::Pathwright
