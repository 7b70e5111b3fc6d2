/*
 * Waits for the intro to give way to another scene, points the game data at the wanted level, then
 * loads the scene of that level's chapter and runs frames until it is active.
 */
#include "driver/StartLevel.h"

#include <algorithm>

#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/run/flow/LoadingSceneManager.h"

void StartLevel(Driver& driver, int level) {
    using Kestrow::GameDataManager;
    // The intro loads the records, and then a scene of its own choice.
    driver.Until([&] { return driver.FramesRun() > 0 && Scenes::ActiveName() != SceneNames::kIntro; },
                 "the intro's end");
    if (!GameDataManager::IsExist()) throw std::runtime_error("A level needs the game's data: launch without --scene");
    GameDataManager& data = GameDataManager::Instance();
    const auto place = std::ranges::find(data.chapterLevels, level, &ChapterLevel::LevleID);
    if (place == data.chapterLevels.end()) throw std::runtime_error("There is no such level");

    const auto chapter = data.GetChapterByLevelID(level);
    data.ResetIngameData();
    // The current level is set by its index in `chapterLevels`, not by its ID: the third record in
    // the list is set as 2.
    data.SetCurrChapterLevel(static_cast<int>(place - data.chapterLevels.begin()));
    MissionQuest::Instance().GetMissData(level).remove();
    data.PlayPurchasedChapter(chapter->chapterID);
    Kestrow::Achievement::AchievementManager::Instance().LoadSelectedAchievementList();
    LoadingSceneManager::LoadScene(chapter->MySceneName(), {}, chapter);
    // A frame must pass before the wait, which a scene of the same name, active from before, would
    // otherwise meet at once.
    driver.Step();
    driver.Until([&] { return Scenes::ActiveName() == chapter->MySceneName(); }, chapter->MySceneName());
}
