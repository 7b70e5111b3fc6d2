#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "game/core/events/EventManager.h"
#include "game/core/singleton/Singleton.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/progression/missions/TolvaneAchievement.h"

namespace Kestrow::Achievement {

/// Holds the three active missions and their chapter's catalogue, counts events into them, pays those that are
/// cleared, and keeps each chapter's slots in the stored preferences. Lives as long as the process.
class AchievementManager : public Singleton<AchievementManager>, public Event::EventListener<Event::AchievementEvent> {
public:
    using MissionPtr = std::shared_ptr<TolvaneAchievement>;
    static constexpr int kSlotCount = 3;
    /// The catalogue of each chapter identity; those past the end share the last.
    static constexpr std::array CHAPTER_ACHIEVEMENT{
        "Achievements/TolvaneAchievementList1", "Achievements/TolvaneAchievementList2",
        "Achievements/TolvaneAchievementList3", "Achievements/TolvaneAchievementList4",
        "Achievements/TolvaneAchievementList5", "Achievements/TolvaneAchievementList6"};

    /// A slot may be empty.
    std::array<MissionPtr, kSlotCount> selectedAchievement;
    /// The catalogue, in authored order.
    std::vector<MissionPtr> Achievements;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const Event::AchievementEvent& event) override;

    void LoadAchievementList(std::string_view path);
    /// Takes up the selected chapter's catalogue and slots, and fills the empty ones.
    void LoadSelectedAchievementList(const Callback<>& callBack = {});
    /// The same without filling.
    void ResetSelectedAchievementByChapter();
    void AddMissionToAllSlot(const Callback<>& callBack = {});
    /// Replaces the mission of a slot.
    void AddRandomMissionToSelectedSlot(int index, const Callback<>& callback = {});
    /// Ends a run: cleared missions are paid and replaced, and those of one run start again. Harmless to repeat.
    void ClearCompletedAchievements();
    /// A mission of the catalogue that is in no slot; none when there is no such mission.
    MissionPtr SelectRandomAchievement() const;
    void SelectAchievementOnServer(int slotIndex, const Callback<>& callback);
    MissionPtr AchievementManagerContains(std::string_view searchedID) const;

    // The game has no platform leaderboard or achievement screen.
    void OnClickLeaderBoard(int /*chapterIndex*/) {}
    void OnClickOpenAchievement() {}
    void ShowAchievementUI() {}
    void ShowLeaderboard(int /*chapterIndex*/) {}
    void ShowLeaderboard(std::string_view /*leaderboard*/) {}

private:
    static bool isOnServer();
    void TakeServerMission(int slotIndex, const std::string& reply);
    /// Puts a mission into a slot, and pays the one that leaves if it is cleared.
    void Replace(int index, MissionPtr mission);
    void StoreSlots() const;

    /// The chapter under which the slots are stored. It stays when a run rides on into the next chapter.
    std::optional<int> slotsChapter;
};

}  // namespace Kestrow::Achievement
