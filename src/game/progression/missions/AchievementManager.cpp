/*
 * Runs the life of the active missions, from loading through counting to payment.
 * ResetSelectedAchievementByChapter loads the catalogue and the slots, events then raise progress
 * in OnEvent, and ClearCompletedAchievements settles the slots and refills them. Replace is where
 * a cleared mission is paid, on its way out of a slot, so a new mission must enter through it.
 * Missions come from the local catalogue at once, or from the backend when its reply arrives.
 * slotsChapter says whether, and under which chapter, StoreSlots writes to the preferences.
 */
#include "game/progression/missions/AchievementManager.h"

#include "device/Device.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/tables/TableAsset.h"
#include "game/progression/missions/AchievementListSO.h"
#include "game/run/flow/LevelManager.h"

namespace Kestrow::Achievement {
namespace {

using Carrowen::Pathwright::LevelManager;

// Slots count from 1 in the key and the chapter stays as it is: slot 0 of chapter 2 is
// missionSlot1_2. Another format would no longer find slots already stored.
std::string SlotKey(int chapterID, int slot) {
    return Format("missionSlot{0}_{1}", slot + 1, chapterID);
}

void PayReward(const TolvaneAchievement& mission) {
    DataManagerCore& data = DataManagerCore::Active();
    if (mission.RewardType == RewardTypes::JEWEL) {
        data.AddJewel(mission.GetCompleteRewardPoint());
    } else {
        data.AddCoin(mission.GetCompleteRewardPoint());
    }
}

}  // namespace

void AchievementManager::OnCreate() {
    Object().KeepAcrossLoads();
    Singleton::OnCreate();
}

void AchievementManager::OnEnable() {
    Event::EventManager::AddListener<Event::AchievementEvent>(*this);
}

void AchievementManager::OnDisable() {
    Event::EventManager::RemoveListener<Event::AchievementEvent>(*this);
}

void AchievementManager::OnEvent(const Event::AchievementEvent& event) {
    if (LevelManager::IsExist() && LevelManager::Instance().IsTutorial) return;
    for (const MissionPtr& mission : selectedAchievement) {
        if (!mission || mission->eventType != event.eventType) continue;
        // Taken before the progress changes, to tell the event that clears the mission from those
        // that follow.
        const bool wasClear = mission->IsClear();
        if (mission->AchievementType == AchievementTypes::AddProgress) {
            mission->AddProgress(event.achievementAmount);
        } else {
            mission->SetProgress(event.achievementAmount);
        }
        // The event that clears a mission is shown even when it overshoots the target.
        const bool worthShowing = !wasClear || mission->ProgressCurrent <= mission->ProgressTarget;
        if (worthShowing && !mission->UnlockedStatus)
            Event::EventManager::TriggerEvent(Event::AchievementDisplayEvent{mission});
    }
}

// Loading

void AchievementManager::LoadAchievementList(std::string_view path) {
    // Emptied first, so a path without a text leaves no catalogue rather than the previous
    // chapter's.
    Achievements.clear();
    if (!Resources::Text(path)) return Log::Warning("Can not found 'Tolvane' achievement list ");
    Achievements = TableAsset::Read<AchievementListSO>(path).achievements;
}

// The callback must bear repeated calls: it runs for each slot as it is filled, and once more at
// the end. A backend reply can call it after this method has returned.
void AchievementManager::LoadSelectedAchievementList(const Callback<>& callBack) {
    ResetSelectedAchievementByChapter();
    if (DataManagerBase::Active().userData()) AddMissionToAllSlot(callBack);
    callBack();
}

void AchievementManager::ResetSelectedAchievementByChapter() {
    const DataManagerBase& data = DataManagerBase::Active();
    const int chapterID = data.userData() ? data.userData()->selectChapterID : 0;
    // Six lists are named, so chapter 9 gives min(9, 5) and shares the last. With the backend, the
    // local catalogue is not loaded.
    if (!isOnServer())
        LoadAchievementList(CHAPTER_ACHIEVEMENT.at(std::min<size_t>(chapterID, CHAPTER_ACHIEVEMENT.size() - 1)));

    // The backend and the stand-alone data keep the slots themselves.
    slotsChapter.reset();
    if (data.userData() && GameDataManager::IsExist() && !isOnServer()) slotsChapter = chapterID;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string key = SlotKey(chapterID, slot);
        // slotsChapter is tested first, so the preferences are read only where StoreSlots would
        // also write them.
        selectedAchievement[slot] = slotsChapter && Prefs::Has(key)
                                        ? TolvaneAchievement::FromJson(Prefs::GetString(key))
                                        : data.GetSelectedMission(slot);
    }
}

void AchievementManager::StoreSlots() const {
    if (!slotsChapter) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Prefs::SetString(SlotKey(*slotsChapter, slot), TolvaneAchievement::ToJson(selectedAchievement[slot]));
    }
}

AchievementManager::MissionPtr AchievementManager::AchievementManagerContains(std::string_view searchedID) const {
    return FindRecord(Achievements, &TolvaneAchievement::AchievementID, searchedID);
}

// Filling the slots

void AchievementManager::AddMissionToAllSlot(const Callback<>& callBack) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!selectedAchievement[slot]) AddRandomMissionToSelectedSlot(slot, callBack);
    }
}

void AchievementManager::AddRandomMissionToSelectedSlot(int index, const Callback<>& callback) {
    if (isOnServer()) return SelectAchievementOnServer(index, callback);

    // Chosen while the outgoing mission still holds its slot, so it cannot be drawn as its own
    // successor.
    const MissionPtr mission = SelectRandomAchievement();
    // The catalogue's own object still holds the progress of its last turn in a slot.
    if (mission) mission->ProgressCurrent = 0;
    Replace(index, mission);
    DataManagerBase::Active().SetSelectedMission(index, mission);
    StoreSlots();
    callback();
}

AchievementManager::MissionPtr AchievementManager::SelectRandomAchievement() const {
    std::vector<MissionPtr> candidates = Achievements;
    for (const MissionPtr& active : selectedAchievement) {
        // A slot's mission may be an object read from JSON, so its catalogue twin is found by ID
        // and not by pointer.
        if (active) std::erase(candidates, AchievementManagerContains(active->AchievementID));
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// The slot is changed before the payment, and an emptied slot has nothing left to pay, so a second
// pass pays nothing.
void AchievementManager::Replace(int index, MissionPtr mission) {
    const MissionPtr leaving = std::exchange(selectedAchievement.at(index), std::move(mission));
    if (leaving && leaving->IsClear()) PayReward(*leaving);
}

void AchievementManager::ClearCompletedAchievements() {
    const auto user = DataManagerBase::Active().userData();
    if (!user || user->GetSelectedChapter()->isInfinityMode) return;

    for (int slot = 0; slot < kSlotCount; ++slot) {
        const MissionPtr mission = selectedAchievement[slot];
        if (!mission) continue;
        if (mission->IsClear()) {
            Replace(slot, nullptr);
        } else if (mission->AchievementIncreaseType == AchievementIncreaseTypes::INGAME_ONLY) {
            mission->ProgressCurrent = 0;
        }
    }
    // Gaps close without reordering the rest: A, empty, C becomes A, C, empty, so the new mission
    // lands last.
    std::ranges::stable_partition(selectedAchievement, [](const MissionPtr& mission) { return mission != nullptr; });
    // Cleared missions have left their slots by now, so the local draw may pick one of them again,
    // from zero progress.
    AddMissionToAllSlot();
    StoreSlots();
}

// Picking through the backend

bool AchievementManager::isOnServer() {
    return GameDataManager::IsExist() && GameDataManager::Instance().gameVersion == GameVersion::NetWorkData;
}

void AchievementManager::SelectAchievementOnServer(int slotIndex, const Callback<>& callback) {
    if (!isOnServer()) return;
    const JsonMembers attributes{
        {"selectedChapter", std::to_string(GameDataManager::Instance().userData()->selectChapterID)},
        {"slotIndex", std::to_string(slotIndex)},
        {"country", LanguageManager::GetCountryCode()}};
    const auto onReply = [this, slotIndex, callback](const Backend::Reply& reply) {
        Log::Info("SelectAchievementOnServer ===" + reply.json);
        // On failure the slot stays as it was and the callback does not run.
        if (!reply.ok) return GameDataManager::Instance().HandleLog(reply.json);
        TakeServerMission(slotIndex, reply.json);
        callback();
    };
    Device::Get().backend.Send("selectRandomAchievement", JsonHelper::Serialize(attributes), {*this, onReply});
}

void AchievementManager::TakeServerMission(int slotIndex, const std::string& reply) {
    // The mission is JSON text inside the reply's JSON; the same text is parsed for the slot and
    // handed to the game data.
    const std::string mission = JsonHelper::Deserialize<JsonMembers>(reply)["achievement"];
    Log::Info("Complete selectRandomAchievement : " + mission);
    Replace(slotIndex, TolvaneAchievement::FromJson(mission));
    GameDataManager::Instance().PutAchievementsEntry(slotIndex, mission);
}

}  // namespace Kestrow::Achievement
