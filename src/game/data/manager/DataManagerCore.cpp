/*
 * Holds the rules the data managers share: what is equipped, the stored balances, the tally of the
 * present run, gallery picks and the banking of missions. Coin and jewel changes go through
 * ChangeCoins and ChangeJewels, which write to Prefs at once, while the run's tally stays in
 * memory. LoadBalances has to come before the first such change, or the change would be added to
 * zero and stored over the real balance. Active finds whichever manager is in use.
 */
#include "game/data/manager/DataManagerCore.h"

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/SceneTestGameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/store/KeptAside.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/run/flow/MaintainedData.h"
#include "game/ui/hud/InGameUICanvasComp.h"

namespace Kestrow {
namespace {

/// Where a board or rider outside its list, or not the player's, stood equipped: the first owned one.
void EquipOwned(int& index, const auto& records) {
    // The range test comes first, because records[index] may only be read once the index is known
    // to lie inside the list.
    if (Indexes(index, records) && records[index]->isBuy) return;
    const auto owned = std::ranges::find_if(records, [](const auto& record) { return record->isBuy; });
    // With ownership no, no, yes, an index of 7 becomes 2. If nothing is owned the result is 0,
    // even for an empty list.
    index = owned == records.end() ? 0 : static_cast<int>(owned - records.begin());
}

constexpr const char* kHighDistanceKey = "highDistance";
constexpr const char* kMissionsKey = "totalCompleteAchievement";
constexpr const char* kStarsKey = "totalCollectStars";

/// One of the records that `wanted` accepts, or none.
template <class Record>
std::shared_ptr<Record> PickAmong(const std::vector<std::shared_ptr<Record>>& records, auto wanted) {
    std::vector<std::shared_ptr<Record>> candidates;
    for (const auto& record : records) {
        if (wanted(*record)) candidates.push_back(record);
    }
    // Random::Pick is only asked when there is at least one candidate.
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

}  // namespace

DataManagerBase& DataManagerBase::Active() {
    return DataManagerCore::Active();
}

DataManagerCore& DataManagerCore::Active() {
    if (GameDataManager::IsExist()) return GameDataManager::Instance();
    return SceneTestGameDataManager::Instance();
}

// Records

std::shared_ptr<CharacterData> DataManagerCore::GetEquipedCharacter() const {
    // at() throws for an index outside the list, so the riders must be loaded and the index put
    // right first. Without a user the first rider stands in.
    return characterArray.at(user ? user->selectedCharacterIndex : 0);
}

std::shared_ptr<BoardData> DataManagerCore::GetEquipedBoard() const {
    return boards.at(user ? user->selectedBoardIndex : 0);
}

void DataManagerCore::EquipBoard(int index) {
    // Neither ownership nor range is checked here, and the user must be loaded.
    user->selectedBoardIndex = index;
    SaveUserData();
}

void DataManagerCore::EquipCharacter(int index) {
    user->selectedCharacterIndex = index;
    SaveUserData();
}

void DataManagerCore::ResetEquipmentOutsideItsLists() {
    // Needs both lists loaded, since an empty list turns the player's choice into 0. The
    // correction stays in memory until the user data is next saved.
    EquipOwned(user->selectedBoardIndex, boards);
    EquipOwned(user->selectedCharacterIndex, characterArray);
}

void DataManagerCore::ResetIfOutside(int& index, size_t count) {
    // The comparison is by value across signed and unsigned types. With a count of 3, index 2
    // stays and index 3 becomes 0; a count of 0 also gives 0, which is then still no valid
    // position.
    if (index < 0 || std::cmp_greater_equal(index, count)) index = 0;
}

int DataManagerCore::GetHighDistance() const {
    return Prefs::GetInt(kHighDistanceKey);
}

void DataManagerCore::SetHighDistance(int distance) {
    Prefs::SetInt(kHighDistanceKey, distance);
}

int DataManagerCore::TotalCompleteAchievement() const {
    return Prefs::GetInt(kMissionsKey);
}

int DataManagerCore::TotalCollectStars() const {
    return Prefs::GetInt(kStarsKey);
}

// Balances

bool DataManagerCore::LoadBalances(int defaultCoins, int defaultJewels) {
    bool readable = true;
    const auto read = [&readable](const char* key, int fallback) {
        // True when the key exists but its value does not read as an int. The raw text is put
        // aside before the key is removed, as it could not be found afterwards; with the key gone,
        // GetInt below falls back to the default.
        if (Prefs::Has(key) && !Prefs::ReadInt(key)) {
            Log::Warning(Format("The stored balance {0} is unreadable", key));
            KeptAside::Keep(key, Prefs::All().find(key)->second);
            Prefs::Remove(key);
            readable = false;
        }
        // Play never takes a balance below nothing, so a stored one there is damage.
        return std::max(Prefs::GetInt(key, fallback), 0);
    };
    // A stored -50 loads as 0, not as the default, and does not count as unreadable.
    balances.totalCoin = read(coinKey, defaultCoins);
    // Read even when the coins were damaged, so one bad balance does not cost the player the
    // other.
    balances.totalJewel = read(jewelKey, defaultJewels);
    return readable;
}

void DataManagerCore::ChangeCoins(int64_t change) {
    // The change is 64 bits wide so that ReduceCoin can negate even the lowest int without
    // overflow.
    balances.totalCoin = SaturatingAdd(balances.totalCoin, change);
    Prefs::SetInt(coinKey, balances.totalCoin);
}

void DataManagerCore::ChangeJewels(int64_t change) {
    balances.totalJewel = SaturatingAdd(balances.totalJewel, change);
    Prefs::SetInt(jewelKey, balances.totalJewel);
}

bool DataManagerCore::SpendCoins(int price) {
    // An exact match is enough: 300 coins pay a price of 300 and leave 0.
    if (totalCoin() < price) return false;
    ReduceCoin(price);
    return true;
}

bool DataManagerCore::SpendJewels(int price) {
    if (totalJewel() < price) return false;
    ReduceJewel(price);
    return true;
}

// The present run

void DataManagerCore::ResetRun() {
    // Fresh defaults also set isFirstDie back to true. Balances and multiplier are left alone.
    run = {};
    runClock = {};
}

void DataManagerCore::InitIngameDataToNextLevel(const Carrowen::Pathwright::MaintainedData& data) {
    run.ingameTotalCoin = data.currentCoin;
}

void DataManagerCore::AddRunCoins(int amount) {
    // The exchange stores the new total and hands back the old one, so the HUD can count from one
    // to the other. The coins are added whether or not a HUD exists.
    const int before = std::exchange(run.ingameTotalCoin, SaturatingAdd(run.ingameTotalCoin, amount));
    if (InGameUICanvasComp::IsExist())
        InGameUICanvasComp::Instance().UpdateCoin(before, run.ingameTotalCoin, multiplier);
}

void DataManagerCore::AddRunCoinsAndBalance(int amount) {
    // Nothing is written to Prefs here. The next ChangeCoins stores the whole balance, these coins
    // included.
    balances.totalCoin = SaturatingAdd(balances.totalCoin, amount);
    AddRunCoins(amount);
}

void DataManagerCore::ReportCoin(AchievementGameEventType kind, int amount) {
    Event::AchievementEvent::Raise(kind);
    Event::AchievementEvent::Raise(AchievementGameEventType::GetALotOfCoin, static_cast<float>(amount));
}

int DataManagerCore::DoubleRunCoins() {
    // With 300 run coins and a mission reward of 50, earned is 350, the run shows 700 and the
    // caller gets 350 to add to the balance.
    const int earned = SaturatingAdd(run.ingameTotalCoin, run.missionCompleteCoinReward);
    run.ingameTotalCoin = SaturatingMultiply(earned, 2);
    return earned;
}

// The gallery

bool DataManagerCore::isPossibleToGetArtifact() const {
    // all_of is true for an empty list, so a chapter without paintings gives false here.
    return !std::ranges::all_of(user->GetSelectedChapter()->galleryImageList, &GalleryImage::IsComplete);
}

std::shared_ptr<GalleryImagePiece> DataManagerCore::GetRandomImagePiece() const {
    // One flag loosens both filters: while something is missing, only unfinished paintings and
    // uncollected pieces qualify; after that, all of them do.
    const bool complete = !isPossibleToGetArtifact();
    const auto painting = PickAmong(user->GetSelectedChapter()->galleryImageList,
                                    [complete](const GalleryImage& image) { return complete || !image.IsComplete(); });
    if (!painting) return nullptr;
    const auto piece = PickAmong(painting->pieceList,
                                 [complete](const GalleryImagePiece& cell) { return complete || !cell.isCollected; });
    // ObtainArtifact reaches the painting through this link, so it must be set before the piece is
    // returned.
    if (piece) piece->parentImage = painting;
    return piece;
}

// Missions

DataManagerCore::ClearedMissions DataManagerCore::CountClearedMissions() {
    ClearedMissions cleared;
    for (const auto& mission : Achievement::AchievementManager::Instance().selectedAchievement) {
        // A slot may be empty, hence the null test.
        if (!mission || !mission->IsClear()) continue;
        cleared.count += 1;
        // Stars add up mission levels: cleared missions of level 1 and 3 give a count of 2 and 4
        // stars.
        cleared.stars += mission->MissionLevel;
    }
    return cleared;
}

void DataManagerCore::BankMissions() {
    // Each call adds the cleared missions again, so bank a run once. The keys change in memory
    // only, while the two lifetime counts go to Prefs.
    const ClearedMissions cleared = CountClearedMissions();
    balances.totalKeys = SaturatingAdd(balances.totalKeys, cleared.count);
    run.ingameTotalClearKey += cleared.count;
    Prefs::SetInt(kMissionsKey, SaturatingAdd(TotalCompleteAchievement(), cleared.count));
    Prefs::SetInt(kStarsKey, SaturatingAdd(TotalCollectStars(), cleared.stars));
}

bool DataManagerCore::IsMissionSlot(int index) {
    if (index >= 0 && index < Achievement::AchievementManager::kSlotCount) return true;
    Log::Info("Achievement out of index !!");
    return false;
}

}  // namespace Kestrow
