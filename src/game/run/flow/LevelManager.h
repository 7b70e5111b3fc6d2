#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "game/core/singleton/Singleton.h"
#include "game/run/flow/LoadingSceneManager.h"
#include "game/run/flow/MaintainedData.h"

class SnowBoardPlayer;
struct BoardData;
struct CharacterData;

namespace Kestrow {
class DataManagerBase;
class TolvriderSpawner;
}  // namespace Kestrow

namespace Carrowen::Pathwright {

class PlayableCharacter;

/// Owns the run of one chapter scene: its start (LevelManager.cpp), deaths, revives and the game over
/// (LevelManagerDeath.cpp), and the finish and the ways out of the scene (LevelManagerFinish.cpp).
class LevelManager : public Tools::Singleton<LevelManager> {
public:
    enum class Controls { SingleButton, Kestrow, VirtualPad };
    using MaintainedData = Pathwright::MaintainedData;

    /// The run state carried over from the previous chapter scene.
    static inline std::optional<MaintainedData> maintainedData;
    /// Boards won by clearing chapters, which the next game over shows.
    static inline std::vector<std::shared_ptr<BoardData>> obtainedBoards;

    // Authored
    Ref<SceneObject> StartingPosition;
    int PlayerCount = 1;
    Template DebugCharacter;              // the hero of a scene that runs on the stand-alone data
    float DistanceBetweenCharacters = 1;  // metres along x
    float PointsPerSecond = 20;
    Bounds RecycleBounds;
    Bounds DeathBounds;  // about its own position; characters that slide freely keep inside it
    float InitialSpeed = 10;
    float MaximumSpeed = 50;
    float SpeedAcceleration = 1;  // a second
    float IntroFadeDuration = 1;  // seconds
    float OutroFadeDuration = 1;  // seconds
    int StartCountdown = 3;       // seconds from resuming to riding
    Controls ControlScheme = Controls::SingleButton;
    Template newRecordPrefab;  // marks the best distance
    bool IsTutorial = false;
    Ref<SceneObject> startBird;  // what the camera orbits in `EAGLE_FOLLOW`

    // The run
    float Speed = 0;  // widens the camera's view and drives moving props; the hero has a speed of his own
    float DistanceTraveled = 0;
    float RunningTime = 0;  // game seconds since the scene started
    std::vector<Ref<SnowBoardPlayer>> CurrentPlayableCharacters;
    Ref<SceneObject> lastSpawnedMap;  // the head of the track
    Ref<SceneObject> newRecordInstance;
    bool HasReviveByAds = false;
    bool isFinish = false;

    /// False in a scene without a level manager.
    static bool InTutorial() { return IsExist() && Existing()->IsTutorial; }
    bool HasCharacter() const { return !CurrentPlayableCharacters.empty(); }
    /// The first hero, or null.
    SnowBoardPlayer* CurrentPlayingCharacter() const;
    /// The segment that the hero entered last, or null.
    SceneObject* LastEnterMap() const { return lastEnterMap; }
    void SetLastEnterMap(SceneObject& segment);
    Kestrow::TolvriderSpawner* LastSpawner() const { return lastSpawner; }
    /// Also places the marker of the best distance.
    void SetLastSpawner(Kestrow::TolvriderSpawner& spawner);

    // Starting
    void PrepareStart();
    void LevelStart();
    /// Creates the heroes, or revives those there are at the start of the segment entered last.
    void InstantiateCharacters(bool startWithFly, float startDelay = 0);
    std::shared_ptr<CharacterData> GetTutorialCharacter() const;
    void ChangeSelectedBoard(SnowBoardPlayer& spc);
    void SetRandomColorToPlayer();
    void ManageControlScheme();
    void TutorialResetCharacter(Vec3 position);
    void ShowMaintainedData();

    // Riding
    void SetSpeed(float newSpeed) { Speed = newSpeed; }
    void AddSpeed(float speedAdded) { Speed += speedAdded; }
    /// Speed gained meanwhile is lost.
    void TemporarilyMultiplySpeed(float factor, float duration);
    /// Whether the box lies wholly outside `RecycleBounds` grown by `destroyDistance`.
    bool CheckRecycleCondition(const Bounds& objectBounds, float destroyDistance) const;

    // Dying
    /// Whether a character with these bounds has fallen off the track.
    bool CheckDeathCondition(const Bounds& characterBounds) const;
    /// A second report of the same death is ignored.
    void KillCharacter(PlayableCharacter& player, bool isOutOfBound);
    void AllCharactersAreDead();
    void ReviveByAds();
    void ReviveByJewel();
    void ResetWithFly();
    void ResetLevel();
    /// Shows the boards won, then the gallery pieces found, then the game-over screen.
    void SetGameOver();
    void GotoGameOverScreen();
    void AfterBoardRewardOpenCallback();
    void AfterGalleryOpenCallback();

    // Finishing and leaving
    /// Starts the finish sequence; the clear is recorded as its screen opens, or as the player leaves before that.
    void GameFinish();
    /// Ends the run for its missions, once: the cleared ones become keys and stored counts, are paid and give way to
    /// new ones, and the slots are stored. Every end of a run comes here: the level-clear and game-over screens as
    /// they open, in the frame that banks their coins, the pause screen as the player leaves it, and quitting.
    void SettleMissions();
    /// What the pause screen's ways out bank: the run's coins and records, or past the finish line what the level-clear
    /// screen would pay; and the missions.
    void BankLeftRun();
    /// Records the best distance, and builds the record that the next chapter scene starts from.
    void SaveMaintainedData();
    static void ClearMaintainedData() { maintainedData.reset(); }
    void GotoNextLevel();
    /// `callback` runs in the loading scene, when this one is gone.
    void GotoLevel(std::string levelName, LoadCallback callback = {});
    void RestartGame(LoadCallback callback = {});
    void GameOverAction();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationQuit() override;

private:
    Routine CameraIntro();
    void CreateHero(int index);
    void ReviveHero(SnowBoardPlayer& hero, int index, bool startWithFly);
    Vec3 HeroPosition(int index, float lift) const;
    std::shared_ptr<CharacterData> HeroRecord() const;
    Template HeroTemplate() const;
    void ApplyMaintainedData(SnowBoardPlayer& hero);
    Routine TemporarilyMultiplySpeedCoroutine(float factor, float duration);

    Routine KillCharacterCo(Ref<PlayableCharacter> player, bool isOutOfBound);
    Routine GameOverAfterNote();
    void OpenBoardReward();
    void OpenGalleryOrGameOver();

    int TotalDistance() const;
    static void SaveChapterRecords();
    /// Also queues the board that a first clear wins.
    void RecordBestDistance();
    void RecordClear();
    void BankFinish();
    Routine GameFinishCo();
    void CountFinish(int level);
    void ShowLevelClear(int level);
    void UnlockNextLevel(int level);
    Routine GotoNextLevelCo(std::string levelName);
    Routine GotoLevelCo(std::string levelName, LoadCallback callback);
    Routine FadeOut();

    Ref<Kestrow::DataManagerBase> dataManager;
    Ref<SceneObject> lastEnterMap;
    Ref<Kestrow::TolvriderSpawner> lastSpawner;
    std::string sceneName;
    float savedPoints = 0;  // as of the last frame; a death goes back to them
    int currentCollectedArtifactIndex = 0;
    bool isDying = false;    // from a death's report to the hero's next start
    bool isLeaving = false;  // a scene change is under way
    bool missionsSettled = false;
    bool clearRecorded = false;  // since the hero last started
};

}  // namespace Carrowen::Pathwright

using Carrowen::Pathwright::LevelManager;
