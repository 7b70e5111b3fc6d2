/*
 * Keeps the data of a chapter scene run on its own: balances, boards, characters, gallery
 * progress, mission slots and volumes. At creation it gives way to an existing GameDataManager;
 * otherwise it loads the balances and then the records, taking stored JSON where it is usable and
 * defaults or table assets where it is not. During a run, coin pickups feed the run's total and
 * the balance together, while gallery finds and purchases write their records at once. Mission
 * slots and volumes are not held here but go straight to and from Prefs.
 */
#include "game/data/SceneTestGameDataManager.h"

#include "engine/storage/Prefs.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/data/CallIfSet.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/TableAsset.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/run/flow/LevelManager.h"

namespace Kestrow {
namespace {

using Achievement::AchievementManager;
using Achievement::TolvaneAchievement;
using Carrowen::Pathwright::LevelManager;

// These strings are the names under which players' values are stored, so even the odd spellings
// must stay: a changed key would no longer find what was saved.
constexpr const char* kKeysKey = "totalKEYS";
constexpr const char* kUserKey = "userData";
constexpr const char* kChaptersKey = "chapterData";
constexpr const char* kBoardsKey = "boardData";
constexpr const char* kCharactersKey = "characterData";
constexpr const char* kMusicVolumeKey = "musicVolumn";
constexpr const char* kEffectsVolumeKey = "sfxVolumn";

constexpr int _bronzeCoinPrice = 1;
constexpr int _silverCoinPrice = 5;
constexpr int _goldCoinPrice = 10;

// Slots count from 0 in code but from 1 in storage, so slot 0 is kept under "selectedMission1".
std::string MissionKey(int slot) {
    return Format("selectedMission{0}", slot + 1);
}

/// None when nothing readable is stored.
template <class T>
std::optional<T> Stored(const char* key) {
    try {
        return JsonHelper::Deserialize<T>(Prefs::GetString(key));
    } catch (const JsonHelper::Error&) {
        // Only JSON errors turn into an empty result, on which the callers fall back to defaults;
        // other exceptions pass through.
        return std::nullopt;
    }
}

template <class Record>
std::vector<std::shared_ptr<Record>> StoredOrAuthored(const char* key, const char* asset) {
    // An empty stored list counts as none, so the authored rows are used and the lists are not
    // left blank.
    const auto stored = Stored<std::vector<std::shared_ptr<Record>>>(key);
    return stored && !stored->empty() ? *stored : TableAsset::Rows<std::shared_ptr<Record>>(asset);
}

ChapterData LoadChapters() {
    const auto authored = TableAsset::Read<ChapterData>("JSON/Gallery");
    const auto stored = Stored<ChapterData>(kChaptersKey);
    // A stored gallery is kept only if it has chapters and its version equals the authored one.
    // Raising the authored version therefore replaces the whole stored gallery, including which
    // pieces were collected.
    ChapterData chapters =
        stored && !stored->chapterList.empty() && stored->version == authored.version ? *stored : authored;
    // Done for stored and authored galleries alike, before anyone receives the data.
    for (const auto& chapter : chapters.chapterList) {
        for (const auto& painting : chapter->galleryImageList) painting->SetPieceID();
    }
    return chapters;
}

}  // namespace

SceneTestGameDataManager::SceneTestGameDataManager() : DataManagerCore("totalCoin", "totalJewel") {}

void SceneTestGameDataManager::OnCreate() {
    // Must come first: the duplicate leaves before it registers as the singleton or loads
    // anything.
    if (GameDataManager::IsExist()) return DestroyComponent();
    Object().KeepAcrossLoads();
    Singleton::OnCreate();
    // The built-in chances are placeholders, by which every changeable coin would be a magnet.
    DataManager::SaveGlobalProperties();
    LoadBalances(0, 0);
    balances.totalKeys = Prefs::GetInt(kKeysKey);
    LoadRecords();
}

void SceneTestGameDataManager::LoadRecords() {
    const auto storedUser = Stored<UserData>(kUserKey);
    user = std::make_shared<UserData>(storedUser.value_or(UserData{}));
    // The first start writes the default record at once. The flag set on the next line is not in
    // that write and reaches storage only with a later SaveUserData.
    if (!storedUser) SaveUserData();
    user->isPlayingPurchasedChapter = true;
    chapterData = std::make_shared<ChapterData>(LoadChapters());
    boards = StoredOrAuthored<BoardData>(kBoardsKey, "JSON/Board");
    characterArray = StoredOrAuthored<CharacterData>(kCharactersKey, "JSON/Character");
    // Has to stay last, since it needs the user and both lists in place.
    ResetEquipmentOutsideItsLists();
}

void SceneTestGameDataManager::OnPhysicsStep() {
    // It stays behind when its scene leaves for the menu, and must not count beside the game data manager then.
    if (!GameDataManager::IsExist() && LevelManager::IsExist() && LevelManager::Instance().Running()) runClock.Step();
}

int SceneTestGameDataManager::GetHighDistance(int chapterID) const {
    return Prefs::GetInt("highDistance_" + std::to_string(chapterID));
}

// The present run

void SceneTestGameDataManager::DoubleWithAd(Callback<> successCallback, Callback<> failCallback) {
    const auto watched = [this, successCallback] {
        Log::Info("The Double complete ad was successfully shown.");
        AddCoin(DoubleRunCoins());
        // Comes after the balance has been credited, so it lowers only the run's own figure.
        run.ingameTotalCoin -= run.missionCompleteCoinReward;  // here the missions' share is not doubled
        successCallback();
    };
    const auto skipped = [failCallback] {
        Log::Error("The Double complete ad failed to be shown.");
        failCallback();
    };
    ShowRewardedVideo(*this, watched, skipped);
}

// Same doubling as after an ad, but the run's total keeps the missions' share, and the callback
// may be unset.
void SceneTestGameDataManager::DoubleWithNoAdd(const std::function<void()>& successCallback) {
    AddCoin(DoubleRunCoins());
    CallIfSet(successCallback);
}

void SceneTestGameDataManager::Revive() {
    run.isFirstDie = false;
    // Each revival doubles the price of the next, 2, 4, 8 and so on, stopping at the largest int.
    // No jewels are taken here; ReviveByJewel does that.
    currentReviveJewel = SaturatingMultiply(currentReviveJewel, reviveJewelMultiplierPerDie);
}

void SceneTestGameDataManager::SaveIngameData() {
    SaveCoinToRepositiory();
    SaveJewelToRepositiory();
    SaveKeysToRepositiory();
}

void SceneTestGameDataManager::ResetIngameData() {
    currentReviveJewel = reviveJewel;
    ResetRun();
}

int SceneTestGameDataManager::ObtainBronzeCoin() {
    return ObtainCoin(AchievementGameEventType::GetBronzeCoin, _bronzeCoinPrice);
}

int SceneTestGameDataManager::ObtainSilverCoin() {
    return ObtainCoin(AchievementGameEventType::GetSilverCoin, _silverCoinPrice);
}

int SceneTestGameDataManager::ObtainGoldCoin() {
    return ObtainCoin(AchievementGameEventType::GetGoldCoin, _goldCoinPrice);
}

// Adds the same multiplied amount to the run and the balance as it reports: with a multiplier of
// 2, a silver coin worth 5 counts as 10. The result is the whole balance, not the run's coins.
int SceneTestGameDataManager::ObtainCoin(AchievementGameEventType kind, int price) {
    AddRunCoinsAndBalance(multiplier * price);
    ReportCoin(kind, multiplier * price);
    return totalCoin();
}

// The gallery

int SceneTestGameDataManager::ObtainArtifact() {
    // Raised before a piece is looked for, so the achievement event goes out even when no piece is
    // left to give; the run's artifact count then stays as it was.
    Event::AchievementEvent::Raise(AchievementGameEventType::GetArtifact);
    const auto piece = GetRandomImagePiece();
    if (!piece) return run.ingameTotalArtifactCount;

    piece->isCollected = true;
    // Takes the link to the image out of the piece and turns it into an owning pointer in the
    // run's list. Afterwards the piece itself no longer leads to its image, so code that needs the
    // image must use this entry.
    run.collectedImagePieces.push_back({std::exchange(piece->parentImage, {}).lock(), piece});
    SaveChapterData();
    return ++run.ingameTotalArtifactCount;
}

void SceneTestGameDataManager::AddImageCollectReward(int /*chapterID*/, GalleryImage& parentImage) {
    // Tests and sets the flag in one step, so a second call for the same image logs a line and
    // pays nothing.
    if (std::exchange(parentImage.isRewardGot, true)) return Log::Info("Already collected Image ERROR!");
    if (parentImage.rewardType == GalleryImage::REWARD_TYPE::JEWEL) {
        AddJewel(parentImage.rewardAmount);
    } else {
        // Every reward type other than JEWEL is paid in coins.
        AddCoin(parentImage.rewardAmount);
    }
    SaveChapterData();
}

// Mission slots

DataManagerBase::MissionPtr SceneTestGameDataManager::GetSelectedMission(int index) const {
    // A slot outside the range gives null without touching storage.
    return IsMissionSlot(index) ? TolvaneAchievement::FromJson(Prefs::GetString(MissionKey(index))) : nullptr;
}

void SceneTestGameDataManager::SetSelectedMission(int index, const MissionPtr& mission) {
    // Only reading a slot that does not exist is worth a log line.
    if (index >= 0 && index < AchievementManager::kSlotCount)
        Prefs::SetString(MissionKey(index), TolvaneAchievement::ToJson(mission));
}

void SceneTestGameDataManager::SaveAllSelectedMission() {
    for (int slot = 0; slot < AchievementManager::kSlotCount; ++slot) {
        SetSelectedMission(slot, AchievementManager::Instance().selectedAchievement[slot]);
    }
}

// Purchases

void SceneTestGameDataManager::BuyBoard(int index) {
    // An index outside the list throws std::out_of_range, before anything is paid or written.
    BoardData& board = *boards.at(index);
    if (board.isBuy) return Log::Info(kBoardOwnedLine);
    // A CHAPTER board cannot be paid for here: it stays unowned and no balance changes. The other
    // types cost jewels for JEWEL and coins otherwise.
    if (board.buyType != BoardData::BuyType::CHAPTER)
        board.isBuy = Pay(board.buyType == BoardData::BuyType::JEWEL, board.price);
    Prefs::SetString(kBoardsKey, JsonHelper::Serialize(boards));
}

void SceneTestGameDataManager::BuyCharacter(int index) {
    CharacterData& character = *characterArray.at(index);
    if (character.isBuy) return Log::Info(kCharacterOwnedLine);
    // A refused payment stores false in a flag that was already false, so the list written next is
    // unchanged. Characters have no CHAPTER case.
    character.isBuy = Pay(character.buyType == CharacterData::BuyType::JEWEL, character.price);
    Prefs::SetString(kCharactersKey, JsonHelper::Serialize(characterArray));
}

bool SceneTestGameDataManager::Pay(bool inJewels, int price) {
    // The spending call both checks and deducts, so the price must not be taken again by the
    // caller.
    if (inJewels ? SpendJewels(price) : SpendCoins(price)) return true;
    Log::Info(inJewels ? "Not Enough gem" : "Not Enough Coin");
    return false;
}

// Stored values

float SceneTestGameDataManager::GetMusicVolumn() const {
    // Full volume, 1, applies until a value has been stored.
    return Prefs::GetFloat(kMusicVolumeKey, 1);
}

void SceneTestGameDataManager::SetMusicVolumn(float volume) {
    Prefs::SetFloat(kMusicVolumeKey, volume);
}

float SceneTestGameDataManager::GetSFXVolumn() const {
    return Prefs::GetFloat(kEffectsVolumeKey, 1);
}

void SceneTestGameDataManager::SetSFXVolumn(float volume) {
    Prefs::SetFloat(kEffectsVolumeKey, volume);
}

void SceneTestGameDataManager::SaveUserData() {
    Prefs::SetString(kUserKey, JsonHelper::Serialize(*user));
}

void SceneTestGameDataManager::SaveChapterData() {
    Prefs::SetString(kChaptersKey, JsonHelper::Serialize(*chapterData));
}

int SceneTestGameDataManager::SaveCoinToRepositiory() {
    // Adding nothing leaves the balance as it is but still goes through the path that writes it.
    AddCoin(0);
    return totalCoin();
}

int SceneTestGameDataManager::SaveJewelToRepositiory() {
    AddJewel(0);
    return totalJewel();
}

int SceneTestGameDataManager::SaveKeysToRepositiory() {
    // Keys are written directly, under the same name that OnCreate reads.
    Prefs::SetInt(kKeysKey, totalKeys());
    return totalKeys();
}

}  // namespace Kestrow
