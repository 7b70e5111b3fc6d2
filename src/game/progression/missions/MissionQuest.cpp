/*
 * Finds or creates one component for the scene and serves counters from it, loading a level's on
 * first request and the daily ones whenever the date differs from that of the last request.
 * Callers get references into it, so they must fetch them again in another scene.
 */
#include "game/progression/missions/MissionQuest.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/Names.h"
#include "game/data/GameDataManager.h"

MissionQuest& MissionQuest::Instance() {
    static Ref<MissionQuest> instance;
    if (!instance) instance = Scene::Active().FindFirst<MissionQuest>();
    if (!instance) instance = Scene::Active().Add("MissionQuest").Add<MissionQuest>();
    return *instance;
}

MissionQuestPlayerPrefs& MissionQuest::GetMissData(int id, bool IsOn) {
    const auto found = std::ranges::find(mpplist, id, &MissionQuestPlayerPrefs::id);
    // A deque keeps references to its elements valid when one is appended, so counters handed out
    // earlier survive a new level.
    MissionQuestPlayerPrefs& counters = found == mpplist.end() ? mpplist.emplace_back(id) : *found;
    if (IsOn) counters.remove();
    return counters;
}

MissionQuestPlayerPrefs* MissionQuest::RunCounters() {
    using Kestrow::GameDataManager;
    if (!GameDataManager::IsExist() || Scene::Active().Name() == SceneNames::kTutorial) return nullptr;
    return &Instance().GetMissData(GameDataManager::Instance().GetCurrLevel());
}

DailyTaskClass& MissionQuest::GetDailyTaskClass() {
    const std::string today = WallClock::LocalDate();
    // dailyDate starts empty, so the first call fills the optional before it is dereferenced.
    if (std::exchange(dailyDate, today) != today) dailyTaskList.emplace();
    return *dailyTaskList;
}
