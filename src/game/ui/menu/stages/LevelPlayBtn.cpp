/*
 * Opens a level: records the chapter as selected, starts the load, then removes the mission data
 * of the current level.
 */
#include "game/ui/menu/stages/LevelPlayBtn.h"

#include "game/data/GameDataManager.h"
#include "game/data/records/UserData.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/run/flow/LoadingSceneManager.h"

void Kestrow::UI::LevelPlayBtn::GotoLevel() {
    Log::Info("GOto加载关卡：" + sceneName.SceneName());
    const GameDataManager& data = GameDataManager::Instance();
    data.userData()->selectChapterID = chapterID;
    // Asked for after the selection is written, not before.
    LoadingSceneManager::LoadScene(sceneName, {}, data.userData()->GetSelectedChapter());
    MissionQuest::Instance().GetMissData(data.GetCurrLevel()).remove();
}
