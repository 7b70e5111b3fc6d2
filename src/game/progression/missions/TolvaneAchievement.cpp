/*
 * Tracks a mission's progress and announces its completion. SetProgress() stores the value,
 * without capping it at the target, and calls EvaluateProgress(); the base does nothing there, so
 * a derived class or a caller has to test IsClear() and call UnlockAchievement(). ToJson() and
 * FromJson() carry a mission to its stored form and back.
 */
#include "game/progression/missions/TolvaneAchievement.h"

#include "engine/base/Format.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/events/EventManager.h"
#include "game/core/language/Tr.h"
#include "game/data/json/JsonHelper.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/ui/hud/InGameUICanvasComp.h"

namespace Kestrow::Achievement {

void TolvaneAchievement::UnlockAchievement() {
    if (UnlockedStatus) return;
    // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns the mission, so
    // one on the stack cannot be unlocked.
    Event::EventManager::TriggerEvent(Event::AchievementDisplayEvent{shared_from_this()});
    UnlockedStatus = true;
    if (InGameUICanvasComp::IsExist()) InGameUICanvasComp::Instance().MissionComplete(*this);
    PlaySound(&SoundManager::MissionComplete);
}

void TolvaneAchievement::SetProgress(float progress) {
    ProgressCurrent = progress;
    EvaluateProgress();
}

std::string TolvaneAchievement::TitleWithCount() const {
    return Tr(Title, ProgressTarget);
}

bool TolvaneAchievement::isCurrentAchievementBreakSameBlock(int colorSetID) const {
    constexpr int kColorSets = 4;
    const auto countsFrom = [&](AchievementGameEventType first) {
        return static_cast<int>(eventType) == static_cast<int>(first) + colorSetID;
    };
    // The bound keeps a set of 4 from matching the value after the fourth colour. Set 2 matches
    // two steps past BreakColor1 or JumpBreakColor1.
    return colorSetID >= 0 && colorSetID < kColorSets &&
           (countsFrom(AchievementGameEventType::BreakColor1) || countsFrom(AchievementGameEventType::JumpBreakColor1));
}

std::string TolvaneAchievement::ToJson(const std::shared_ptr<TolvaneAchievement>& mission) {
    return mission ? JsonHelper::Serialize(*mission) : std::string();
}

std::shared_ptr<TolvaneAchievement> TolvaneAchievement::FromJson(std::string_view json) {
    if (json.empty()) return nullptr;
    try {
        // The result is a plain TolvaneAchievement, whatever class was serialized.
        return std::make_shared<TolvaneAchievement>(JsonHelper::Deserialize<TolvaneAchievement>(json));
    } catch (const JsonHelper::Error& error) {
        Log::Warning(Format("A mission is unreadable: {0}", error.what()));
        return nullptr;
    }
}

}  // namespace Kestrow::Achievement
