/*
 * Does the work that depends on time, and keeps the chosen missions in step with the backend. Each
 * physics step advances the run clock during a run, follows changes of the device clock, bounds
 * the box waits and refreshes the wheel's countdown text. Pausing and quitting note the moment for
 * later comparison. Missions are sent out by slot, and a good reply is written back into the
 * user's achievements under keys made of slot and chapter.
 */
#include "device/Device.h"
#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PrefsKey.h"
#include "game/data/store/StoredMoments.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"

namespace Kestrow {
namespace {

using Achievement::AchievementManager;
using Achievement::TolvaneAchievement;
using Carrowen::Pathwright::GameManager;
using Carrowen::Pathwright::LevelManager;

constexpr const char* kNoCountDown = "-1";

bool RunInProgress() {
    // The managers are asked for their instances only after they are known to exist, so outside a
    // run scene this is simply false.
    return LevelManager::IsExist() && LevelManager::Instance().Running() && GameManager::IsExist() &&
           GameManager::Instance().Status == GameManager::GameStatus::GameInProgress;
}

}  // namespace

void GameDataManager::OnPhysicsStep() {
    if (RunInProgress()) runClock.Step();
    // Runs whether or not a run is going on, as do the steps after it.
    FollowClockMoves();
    KeepBoxWaitsWithinTheirLengths();
    LuckyTurntableCountDown = updateTurntableRewardCountDown();
}

void GameDataManager::OnApplicationPause(bool paused) {
    if (paused) StoredMoments::Note();
}

void GameDataManager::OnApplicationQuit() {
    StoredMoments::Note();
}

std::string GameDataManager::updateTurntableRewardCountDown() {
    // Ends the reward by clearing its start and setting the multiple back to 1. The two belong
    // together, or the coins would stay multiplied with no countdown showing.
    const auto end = [] {
        DataManager::setTurntableRewardCountDown(kNoCountDown);
        DataManager::setTurntableRewardMultiple(1);
    };
    const std::optional<int64_t> remaining = DataManager::getTurntableRewardTimeLeft();
    if (!remaining) {
        // A start that cannot be read shows the wheel idle, so its multiple must not pay on.
        const char* key = PrefsKey::TURNTABLE_REWARD_COUNT_DOWN;
        // Skips a countdown already marked as ended, so the idle wheel does not write to the
        // preferences at every physics step.
        if (Prefs::Has(key) && Prefs::GetString(key) != kNoCountDown) end();
        return kWheelIdleText;
    }
    // The step that ends the reward still shows the time it read, zero or below.
    if (*remaining <= 0) end();
    return GetSecondString(*remaining);
}

std::string GameDataManager::GetSecondString(int64_t second) {
    return CountdownText(second);
}

// Mission slots

std::string GameDataManager::SelectedMissionKey(int index) const {
    // Slots count from 0 in code and from 1 in the key: slot 0 in chapter 3 gives
    // "selectedMission1_3". Without a user the chapter reads as 0.
    return Format("selectedMission{0}_{1}", index + 1, user ? user->selectChapterID : 0);
}

DataManagerBase::MissionPtr GameDataManager::GetSelectedMission(int index) const {
    if (!user || !user->achievements) {
        Log::Info("User achievement is null");
        return nullptr;
    }
    if (!IsMissionSlot(index)) return nullptr;
    const auto entry = user->achievements->find(SelectedMissionKey(index));
    // Null means no user data, no such slot or nothing stored for it in the selected chapter.
    return entry == user->achievements->end() ? nullptr : TolvaneAchievement::FromJson(entry->second);
}

void GameDataManager::SaveAllSelectedMission() {
    // Missions of an infinity chapter are not sent.
    if (SelectedChapter()->isInfinityMode) return;

    JsonMembers attributes{{"selectedChapter", std::to_string(user->selectChapterID)}};
    for (int slot = 0; slot < AchievementManager::kSlotCount; ++slot) {
        attributes[Format("slot{0}", slot + 1)] =
            TolvaneAchievement::ToJson(AchievementManager::Instance().selectedAchievement[slot]);
    }
    const auto onReply = [this](const Backend::Reply& reply) {
        // A failed request is just logged, and the stored missions stay as they are.
        if (reply.ok) {
            TakeMissionSlots(reply.json);
        } else {
            HandleLog(reply.json);
        }
    };
    Device::Get().backend.Send("SaveAllSelectedMission", JsonHelper::Serialize(attributes), {*this, onReply});
}

void GameDataManager::TakeMissionSlots(const std::string& reply) {
    // The "achievements" member is a string that itself holds JSON, hence the two passes.
    const auto entries =
        JsonHelper::Deserialize<JsonMembers>(JsonHelper::Deserialize<JsonMembers>(reply)["achievements"]);
    for (int slot = 0; slot < AchievementManager::kSlotCount; ++slot) {
        const auto entry = entries.find(SelectedMissionKey(slot));
        // A slot that the reply leaves out keeps its stored mission. Keys are built from the
        // chapter selected now, so entries for another chapter are passed over.
        if (entry != entries.end()) PutAchievementsEntry(slot, entry->second);
    }
}

void GameDataManager::PutAchievementsEntry(int index, std::string mission) {
    // The map is optional and is created with the first entry. An entry under the same key is
    // replaced.
    if (!user->achievements) user->achievements.emplace();
    user->achievements->insert_or_assign(SelectedMissionKey(index), std::move(mission));
}

}  // namespace Kestrow
