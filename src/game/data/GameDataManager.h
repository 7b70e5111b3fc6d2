#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/singleton/Singleton.h"
#include "game/data/manager/DataManagerCore.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/tables/AdBoxReward.h"
#include "game/data/tables/CumulativeAchievements.h"
#include "game/data/tables/LevelConfigurationTable.h"
#include "game/data/tables/MissionQuestsurface.h"

struct EditorBoardSprteAssets;

namespace Kestrow {

class DataManager;

/// Where the game data is held.
enum class GameVersion { NetWorkData, LocalData };

/// The player's records and balances, from the intro scene until a log-out. It loads them, routes the first scenes,
/// and stores every change. Its operations are defined by topic in manager/GameData*.cpp; balances, run tallies and
/// equipment are `DataManagerCore`'s.
///
/// `Instance()` in a scene that was started on its own creates one, which leaves for the menu: ask `IsExist()` first.
/// A `std::function` is called before its operation returns, and may be empty.
class GameDataManager : public Singleton<GameDataManager>, public DataManagerCore {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    /// Coins that jewels buy.
    struct CoinPack {
        const char* id;
        int jewels;
        int coins;
    };
    static constexpr CoinPack kCoinPacks[]{
        {"fistful_coin", 10, 30000}, {"pouch_coin", 20, 70000}, {"box_coin", 50, 200000}};
    /// `LuckyTurntableCountDown` while the wheel's multiple is not running.
    static constexpr const char* kWheelIdleText = "幸运转盘";

    GameVersion gameVersion = GameVersion::LocalData;
    /// Set at launch, so that a manager has the icons whichever scene creates it.
    static inline std::shared_ptr<const EditorBoardSprteAssets> BoardSprteAssets;
    std::vector<std::shared_ptr<ChapterLevel>> chapterLevels;
    // Each ordered by `id`.
    std::vector<MissionQuestsurface> MissionQuestsurfaceArray;
    std::vector<LevelConfigurationTable> LevelConfigurationTableArray;
    std::vector<CumulativeAchievements> CumulativeAchievementsArray;
    /// The time left of the wheel's coin multiple, kept up to date in every physics step.
    std::string LuckyTurntableCountDown = "-1";

    GameDataManager();
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Start-up and routing

    void StartLoginCheck();
    /// Loads everything and resets the run. A reload refreshes the records in place, so their holders stay valid.
    void GetUserDataFromBackend(const Action& callback = {}, bool flag = false);
    void SetUserDataFromServer(std::string_view response, const Action& callback);
    /// Calls back when the intro's animation has ended, or after 10 seconds.
    void IntroAnimationCheck(Action completeCallBack);
    void LoadTutorialOrMainScene();
    void LoadMainScene();
    void LoadTutorialScene();
    void LogOut();
    void OpenStoreApp();
    /// Takes the backend's errors. The game goes on with its local data, so none is reported.
    void HandleLog(std::string_view /*message*/) {}

    // The login panel of the intro scene

    void InitLoginCanvas();
    void HideLoginCanvas();
    void ShowLoginBtns();
    void CNLogin() { GuestLogin(); }
    void GuestLogin();
    void FacebookLogin() { HideLoginCanvas(); }

    // Chapters and levels

    /// By display position, not by identity.
    std::shared_ptr<Chapter> GetChapterByID(int index) const { return chapterData->chapterList.at(index); }
    std::shared_ptr<Chapter> GetChapterByLevelID(int levelID) const;
    std::shared_ptr<ChapterLevel> GetChapterLevel(int index) const { return chapterLevels.at(index); }
    std::shared_ptr<ChapterLevel> GetCurrChapterLevel() const;
    /// The same; in a scene started on its own, the first level as authored.
    static std::shared_ptr<ChapterLevel> CurrentOrFirstLevel();
    int GetCurrLevel() const { return GetCurrChapterLevel()->LevleID; }
    /// An index outside the list is logged, and changes nothing.
    void SetCurrChapterLevel(int index);
    /// Selects the level after the present one; after the last, the first.
    void SelectNextLevel();
    /// By the level's ID; -1 stands for the present level. A level is unlocked when it is the first of the table, when
    /// it is marked so, or when the level before it in the table is passed.
    bool GetCurrLevelIsUnlock(int id) const;
    void SetCurrLevelVUnlock(int id);
    /// The ID of the level after that one in the table, which its finish unlocks; after the last, the ID after its own.
    int NextLevelID(int id) const;
    /// The ID of the last of the levels, in the table's order, that are unlocked without a gap.
    int GetNoUnlockLevel() const;
    const LevelConfigurationTable* GetLevelTable(int id) const;
    const MissionQuestsurface* GetMissSurface(int id) const;
    const CumulativeAchievements* GetCumulativetable(int id) const;
    void PlayPurchasedChapter(int chapterID);
    void PlayNotPurchasedChapter(int chapterID);
    void RetryChapterBtnClicked();

    // Boards

    /// By position.
    std::shared_ptr<BoardData> GetBoardByID(int index) const;
    std::shared_ptr<BoardData> GetBoardDataByName(std::string_view name) const;
    std::shared_ptr<BoardData> GetChapterRewardBoard(int chapterID) const;
    std::shared_ptr<BoardData> GetCurrentChapterRewardBoard() const;
    void SaveUserData() override;
    /// The language key under which a board or a chapter is shown.
    static std::string replaceName(std::string_view name);

    // Records of play

    using DataManagerCore::GetHighDistance;
    using DataManagerCore::SetHighDistance;
    int GetHighDistance(int selectChapterID) const override;
    int GetHighTotalScore(int selectChapterID) const override;
    /// Stores a chapter's new bests, and grants its board when the distance reaches the goal.
    void SetHighDistance(int chapterID, int distance, int totalScore);
    void SendInfinityChapterScore(int chapterID, int distance, int score);
    /// The callback gets the ranking as a JSON text, on a later frame.
    void GetInfinityLeaderboard(Callback<const std::string&> callback);
    int GetFirstCompleteChapter1() const;
    void SetFirstCompleteChapter1(int value);
    bool HaveToOpenReviewPopup() const { return GetFirstCompleteChapter1() == 1; }
    /// Notes, once, that a chapter of the first two has been completed: the first clear asks for a review.
    void NoteChapterCompleted();
    static bool IsOldTutorialComplete();

    // Balances

    /// The coin balance as it is shown.
    std::string GetTotalCoin() const;
    static std::string SetCoinString(int64_t coin);
    /// A signed change, with a sound for a gain. Returns the new balance.
    int SaveCoinToRepositiory(int addAmount, std::string_view reason);
    int SaveJewelToRepositiory(int addAmount, std::string_view reason);
    void AddIngameCollectedCurrencies(int coinAmount, int jewelAmount, std::string_view reason = {},
                                      const Action& callback = {});
    void AddCoinByTest(int coinMount) override;
    void ReviveByJewel(int currentReviveJewel) override;
    void DoubleWithAd(Callback<> successCallback, Callback<> failCallback) override;
    void DoubleWithNoAdd(const Action& successCallback) override;

    // The present run

    int ObtainBronzeCoin() override;
    int ObtainSilverCoin() override;
    int ObtainGoldCoin() override;
    /// The coins of a trick or a landing.
    void ObtainCoinReward(int addedCoin);
    /// Like the minigame's coins, into the run's coins only: they join the balance when the run is banked.
    int ObtainPenguinGold();
    /// What `ObtainPenguinGold` pays.
    static int PenguinCoinAmount();
    void AddMinigameCompleteCoin() override;
    void CionMoveToZero() { run.ingameTotalCoin = 0; }
    void UpdateScore(int currentPositionZ) override;
    int GetIngameTotalScore() const override { return run.ingameTotalScore; }
    void Revive() override;
    void ResetIngameData() override;
    void SaveIngameData() override;
    void SaveTutorialIngameData() { AddIngameCollectedCurrencies(run.ingameTotalCoin, 0); }
    /// Works out the run's score, with the missions cleared so far, and stores the selected chapter's new bests.
    /// Reaching the goal grants the chapter's board. Pays nothing, and may be called again.
    void RecordRun();

    // The gallery

    int ObtainArtifact() override;
    void AddImageCollectReward(int chapterID, GalleryImage& parentImage) override;
    /// The stored key of a chapter's badge for new pieces.
    std::string NEW_ARTIFACT(int chapterID) const;

    // Reward boxes

    /// Holds, stores and makes current a new box of that type, unless one of that type is held already.
    void ObtainAdBox(AdBox::AdBoxType type) override;
    /// Moves the boxes back as far as the clock was set back, as the stored moments are.
    void FollowClockMoves();
    /// A box stored with an end further off than its type waits, from before boxes followed the clock, waits its full
    /// time from now.
    void KeepBoxWaitsWithinTheirLengths();
    std::shared_ptr<AdBox> _currentAdBox() const override { return currentBox; }
    std::shared_ptr<AdBox> GetCurrAdBox() const { return currentBox; }
    std::shared_ptr<AdBox> CurrentAdBox() override;
    void SetCurrentAdBox(std::shared_ptr<AdBox> box) { currentBox = std::move(box); }
    std::shared_ptr<AdBox> GetAdBoxByType(AdBox::AdBoxType type) const;
    void ChangeCurrentAdBox(AdBox::AdBoxType type) { currentBox = GetAdBoxByType(type); }
    /// Holds the box, unless one of that type is held already.
    void SetAdbox(std::shared_ptr<AdBox> box, AdBox::AdBoxType type) { adBoxDic.emplace(type, std::move(box)); }
    /// Makes the current box openable.
    void ViewAdToReduceAdboxEndTime(const Action& callback);
    /// Pays the current box, ready or not. Fails without a box, or without its row.
    void OpenAdBox(const std::function<void(const AdBoxReward&)>& successCallback, const TextAction& failCallback);
    /// Draws the coins of one opening.
    static int calaBoxReward(AdBox::AdBoxType type);
    /// Boxes cannot be thrown away.
    void DeleteAdBox(const Action& /*successCallback*/, const Action& /*failCallback*/) {}

    // Purchases. Goods that are owned already call neither callback.

    void BuyBoard(int index, const Action& successCallback, const Action& failedCallback);
    void BuyCharacter(int index, const Action& successCallback, const Action& failedCallback);
    void ObtainCharacter(int id, const Action& successCallback = {});
    /// The caller tests the balance.
    void BuyChapter(Chapter& buyChapter, const TextAction& successCallback, const TextAction& failedCallback);
    void BuyCoinBox(std::string_view id);
    /// Buys the coin pack of that price.
    void ExchangeJewel(int amount);
    void BoardLevelUp(BoardData& board, const Action& callback);
    /// The failure gets a language key.
    void CharacterLevelUp(CharacterData& character, const Action& successCallback, const TextAction& failedCallback);
    bool IsLevelUpAvailable() const;

    // Mission slots and timed work

    MissionPtr GetSelectedMission(int index) const override;
    /// The mission manager keeps its slots itself.
    void SetSelectedMission(int /*index*/, const MissionPtr& /*mission*/) override {}
    void SaveAllSelectedMission() override;
    /// The name of a slot of the selected chapter in `UserData::achievements`.
    std::string SelectedMissionKey(int index) const;
    std::string SELECTED_MISSION_KEY1() const { return SelectedMissionKey(0); }
    std::string SELECTED_MISSION_KEY2() const { return SelectedMissionKey(1); }
    std::string SELECTED_MISSION_KEY3() const { return SelectedMissionKey(2); }
    /// Files a mission's JSON there, as the backend returned it.
    void PutAchievementsEntry(int index, std::string mission);
    /// Milliseconds as hours, minutes and seconds.
    static std::string GetSecondString(int64_t second);
    /// Ends the wheel's multiple when its time is up, and returns the text of its countdown.
    std::string updateTurntableRewardCountDown();

private:
    Routine CoIntroAnimationCheck(Action completeCallBack);
    void LoadRecords();
    /// Shows the alert of what merges dropped, as stored to be told: at every launch until the player taps its OK.
    void TellWhatTheMergeDropped();
    /// The player record's selections are places in the stored lists: after their merge, places in the tables.
    void FollowSelectionsToTheirRecords(const DataManager& store);
    void ResetSelectionsOutsideTheirLists();
    void SelectChapter(int chapterID, bool purchased);
    std::shared_ptr<Chapter> SelectedChapter() const;
    int ObtainCoin(AchievementGameEventType kind, int price, std::string_view logLine);
    int RunScore() const;
    void TakeMissionSlots(const std::string& reply);

    std::map<AdBox::AdBoxType, std::shared_ptr<AdBox>> adBoxDic;
    std::shared_ptr<AdBox> currentBox;
    int64_t boxesMoved = 0;  // ms, how far the stored moments had moved when the boxes last followed them
    bool tellingWhatTheMergeDropped = false;  // its alert is open
};

}  // namespace Kestrow
