#pragma once

#include "game/data/DataManagerBase.h"
#include "game/data/manager/RunClock.h"
#include "game/data/records/ChapterData.h"

namespace Kestrow {

/// The state and the rules that the game data manager and the stand-alone manager have in common.
class DataManagerCore : public DataManagerBase {
public:
    /// What the present run has gathered.
    struct RunTally {
        int ingameTotalCoin = 0;
        int ingameTotalArtifactCount = 0;
        int ingameTotalClearKey = 0;  // missions found cleared when the run was banked
        int missionCompleteCoinReward = 0;
        int missionCompleteJewelReward = 0;
        int ingameDistance = 0;  // metres
        int ingameTotalScore = 0;
        bool isFirstDie = true;
        std::vector<GalleryPieceParentPare> collectedImagePieces;
    };
    /// Writing these stores nothing.
    struct Balances {
        int totalCoin = 0;
        int totalJewel = 0;
        int totalKeys = 0;
    };

    RunTally run;
    Balances balances;
    /// None until the data is loaded.
    std::shared_ptr<ChapterData> chapterData;
    std::vector<std::shared_ptr<CharacterData>> characterArray;

    std::shared_ptr<UserData> userData() const override { return user; }
    const std::vector<std::shared_ptr<BoardData>>& boardArray() const override { return boards; }
    std::shared_ptr<CharacterData> GetEquipedCharacter() const override;
    std::shared_ptr<BoardData> GetEquipedBoard() const override;
    void EquipBoard(int index);
    void EquipCharacter(int index);
    virtual void SaveUserData() = 0;

    using DataManagerBase::GetHighDistance;
    int GetHighDistance() const override;
    void SetHighDistance(int distance) override;
    int TotalCompleteAchievement() const override;
    int TotalCollectStars() const override;

    int totalCoin() const override { return balances.totalCoin; }
    int totalJewel() const override { return balances.totalJewel; }
    int totalKeys() const override { return balances.totalKeys; }
    // Each of these four stores the new balance. None has a lower bound: callers compare the balance with the price.
    void AddCoin(int coin) { ChangeCoins(coin); }
    void ReduceCoin(int coin) { ChangeCoins(-int64_t{coin}); }
    void AddJewel(int jewel) { ChangeJewels(jewel); }
    void ReduceJewel(int jewel) { ChangeJewels(-int64_t{jewel}); }
    /// Takes the price if the balance covers it.
    bool SpendCoins(int price);
    bool SpendJewels(int price);

    int ingameTotalCoin() const override { return run.ingameTotalCoin; }
    int ingameTotalArtifactCount() const override { return run.ingameTotalArtifactCount; }
    int ingameTotalClearKey() const override { return run.ingameTotalClearKey; }
    int missionCompleteCoinReward() const override { return run.missionCompleteCoinReward; }
    int coinMultiplier() const override { return multiplier; }
    /// Every combo gives a multiplier of 1.
    void SetMultiplierByCombo(int /*comboValue*/) override { multiplier = 1; }
    int GetDistance() const override { return run.ingameDistance; }
    bool isFirstDie() const override { return run.isFirstDie; }
    void SetIsFirstDie(bool first) override { run.isFirstDie = first; }
    void InitIngameDataToNextLevel(const Carrowen::Pathwright::MaintainedData& data) override;

    bool isPossibleToGetArtifact() const override;
    std::vector<GalleryPieceParentPare>& collectedImagePieces() override { return run.collectedImagePieces; }
    /// A missing piece of the selected chapter; any piece once it is complete; none when it has no paintings.
    std::shared_ptr<GalleryImagePiece> GetRandomImagePiece() const;

    void ClearSelectedAchievements() {}
    /// Turns the cleared missions into keys and stored counts.
    void BankMissions();

    /// `DataManagerBase::Active()` with these operations too.
    static DataManagerCore& Active();

protected:
    struct ClearedMissions {
        int count = 0;
        int stars = 0;
    };

    static constexpr const char* kBoardOwnedLine = "Already purchased board!";
    static constexpr const char* kCharacterOwnedLine = "Already Purchased character!";

    /// Takes the stored keys of the two balances.
    DataManagerCore(const char* coinBalanceKey, const char* jewelBalanceKey)
        : coinKey(coinBalanceKey), jewelKey(jewelBalanceKey) {}
    ~DataManagerCore() = default;

    /// False when a stored balance could not be read: it is kept aside, and the default stands.
    bool LoadBalances(int defaultCoins, int defaultJewels);
    /// Equips the first owned board or rider in place of one that is outside its list or not the player's.
    void ResetEquipmentOutsideItsLists();
    static void ResetIfOutside(int& index, size_t count);
    void ResetRun();
    /// Adds to the run's coins and counts the HUD up.
    void AddRunCoins(int amount);
    /// The same, and the balance in memory has them at once.
    void AddRunCoinsAndBalance(int amount);
    /// Doubles the run's coins, and returns what that adds.
    int DoubleRunCoins();
    static ClearedMissions CountClearedMissions();
    /// Logs an index that is no slot.
    static bool IsMissionSlot(int index);
    static void ReportCoin(AchievementGameEventType kind, int amount);

    std::shared_ptr<UserData> user;
    std::vector<std::shared_ptr<BoardData>> boards;
    int multiplier = 1;
    RunClock runClock;

private:
    void ChangeCoins(int64_t change);
    void ChangeJewels(int64_t change);

    const char* coinKey;
    const char* jewelKey;
};

}  // namespace Kestrow
