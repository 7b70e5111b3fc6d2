#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/data/records/AdBox.h"
#include "game/data/store/RecordParsing.h"

struct BoardData;
struct Chapter;
struct ChapterData;
struct ChapterLevel;
struct CharacterData;
struct CumulativeAchievements;
struct GalleryImage;
struct LevelConfigurationTable;
struct MissionQuestsurface;
struct Sprite;
struct UserData;

namespace Kestrow {

/// The local save store. It reads the stored records at start-up, seeding those that are absent, and afterwards writes
/// and trades in the records that the game data manager holds; so one made in a later scene works the same.
class DataManager : public Singleton<DataManager> {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    /// The asset that is both the level table and the seed of the level records.
    static constexpr const char* kLevelTable = "LevelConfigurationTable";

    // What the loaders read.
    std::shared_ptr<UserData> userData;
    std::vector<std::shared_ptr<Chapter>> chapterData;
    std::map<AdBox::AdBoxType, std::shared_ptr<AdBox>> adBoxDic;
    /// What the last load made of a stored list: its merge into the table, and the text it merged, which is none where
    /// the list was seeded.
    template <class Record>
    struct LoadedList {
        RecordParsing::Merged<Record> merged;
        std::optional<std::string> stored;
    };
    /// What the last load read, for the start-up to follow the player record's selections through and to store.
    struct Loaded {
        LoadedList<Chapter> chapters;  // a chapter is selected by its identity
        LoadedList<ChapterLevel> levels;
        LoadedList<BoardData> boards;
        LoadedList<CharacterData> characters;
        /// The player record as it was read, in the form the game stores it.
        std::string user;
        /// Values of the stored player record could not be read, so what was read differs from what is stored.
        bool userUnreadable = false;
        /// Members of the stored player record were given more than once, of which the last holds.
        bool userJoined = false;
    };
    Loaded loaded;
    /// Something stored could not be read: a whole record or balance, seeded again with its text kept aside
    /// (`KeptAside`), or a record or value of a list or of the player record, whose text was kept so too; or a stored
    /// record's progress did not fit its table.
    bool foundDamage = false;
    /// A stored list held records of identities that the tables no longer have, and its text was kept so too.
    bool foundRetired = false;

    // Loaders. A missing or malformed asset is a `FatalError`.

    void SetPlayerData();
    std::vector<std::shared_ptr<Chapter>> SetChapterData();
    /// After the game data manager has its chapters.
    std::vector<std::shared_ptr<ChapterLevel>> SetChapterLevelData();
    std::vector<std::shared_ptr<BoardData>> SetBoardData();
    std::vector<std::shared_ptr<CharacterData>> SetCharacterData();
    const std::map<AdBox::AdBoxType, std::shared_ptr<AdBox>>& SetAdBox();
    /// Loads the tuning values into `GlobalProperties`.
    static void SaveGlobalProperties();
    static std::vector<MissionQuestsurface> GetMissionQuestsurface();
    static std::vector<LevelConfigurationTable> GetLevelConfigurationTable();
    static std::vector<CumulativeAchievements> GetCumulativeAchievements();
    static std::string LoadTxt(std::string_view path);
    /// The place now of the record that was at `place` of a stored list; `UserData::kNone` where it is gone.
    static int Follow(const std::vector<int>& places, int place);
    /// Once the game data manager holds the records of a load and has followed the selections: stores, within the
    /// frame and so in one commit, each list that its merge changed, and the player record where it differs from what
    /// is stored. So the launch after a merge finds what this one decided.
    void StoreWhatTheLoadDecided() const;

    // Savers

    static void SaveUserData();
    static void SaveChapterData();
    static void SaveChapterLevel();
    static void SaveBoardData();
    static void SaveCharacterData();
    static void SaveAdBox(const AdBox& adBox);
    static void RemoveAdBox(int type);

    // Stored counters. Times are decimal texts of milliseconds since 1970; one that is no number reads as its default.

    /// How long the wheel's multiple pays, from the stored start.
    static constexpr int64_t kTurntableRewardLength = 600'000;  // ms

    /// What the coins of a run are multiplied by: the wheel's multiple while its window runs, else 1. A
    /// stored one that the wheel cannot award, which only damage or tampering leaves, reads as 1 too.
    static float getTurntableRewardMultiple();
    static void setTurntableRewardMultiple(float multiple);
    static std::string getTurntableRewardCountDown();  // "-1" for none
    static void setTurntableRewardCountDown(std::string time);
    /// The ms left of the multiple's window: 0 or less once it has run out, none while no start is stored.
    static std::optional<int64_t> getTurntableRewardTimeLeft();
    static std::string getFreeCoinsLuckDraw();  // "0" for none
    static void setFreeCoinsLuckDraw(std::string time);
    static std::string getQuitGame();  // "0" for none
    static void setQuitGame(std::string time);
    static std::string getCountDown();  // "-1" for none
    static void setCountDown(std::string time);
    static int getSurplusNumber();
    static void setSurplusNumber(int spins);
    /// Of the local date, "yyyy-MM-dd".
    static int GetDailyTaskCompletionNumber(const std::string& date);
    static void SetDailyTaskCompletionNumber(const std::string& date, int count);
    static int GetNoviceTaskIsComplete();
    static void SetNoviceTaskIsComplete(int complete);
    /// When a box of that type, won now, ends; 0 for a type that does not exist.
    static int64_t AddMinute(int type);

    // Transactions. Callbacks run before the operation returns, and may be empty.

    static void BuyBoard(BoardData& board, int index, const Action& successCallback, const Action& failedCallback);
    static void BuyChapter(Chapter& chapter, const TextAction& successCallback, const TextAction& failedCallback);
    static void BuyCharacter(CharacterData& character, int index, const Action& successCallback,
                             const Action& failedCallback);
    static void ObtainCharacter(int id, const Action& successCallback);
    static void CharacterLevelUp(CharacterData& character, const Action& successCallback,
                                 const TextAction& failedCallback);
    /// Copies the row of the character's level into his record.
    static void UpdateCharacterInfo(CharacterData& character);
    static void BoardLevelUp(BoardData& board, const Action& callback);
    static void AddImageCollectReward(ChapterData& chapters, int chapterIndex, GalleryImage& gi);
    /// A signed change, with a sound for a gain. Returns 0.
    static int SaveCoinToRepositiory(int addAmount, std::string_view reason);
    static int SaveJewelToRepositiory(int addAmount, std::string_view reason);
    static void AddIngameCollectedCurrencies(int coinAmount, int jewelAmount, std::string_view reason,
                                             const Action& callback);
    /// Grants the board won in the lottery, and names it in `PlayerPrefsTools`.
    static void UnLockBoard(int index);
    /// Equips the last owned board but the first.
    static void GetNewBoard();
    static int GetBuyedBoardLength();
    static std::vector<Sprite> GetBoardSpriteIcons();
    static std::vector<Sprite> GetBoardBigSpriteIcons();
};

}  // namespace Kestrow
