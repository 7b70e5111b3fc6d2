/*
 * Fills the loading card from the current or first level, using the shared heading and mission
 * steps, then colours the headline's stars by the number of missions done.
 */
#include "game/ui/common/LoadingStageTitle.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"

using Kestrow::GameDataManager;

void LoadingStageTitle::Init() {
    constexpr Color kEarnedStar{1, 0.92f, 0.016f};
    const auto level = GameDataManager::CurrentOrFirstLevel();
    const GameDataManager* data = GameDataManager::Existing();
    if (data) Log::Info(Format("levelID:{0},selectID:{1}", level->LevleID, data->userData()->selectedLevelIndex));

    // Set ahead of `ShowHeading`, which reads it.
    cityName = level->chapterName;
    ShowHeading(level->LevleID, data ? data->GetChapterByID(level->chapterID)->difficulty : 0);
    if (NewBadge) NewBadge->SetActive(false);
    const std::optional<int> stars = ShowMissions(level->LevleID);
    // A locked level gives no count, so the stars stay untouched; a count of 2 colours the first
    // two and leaves the rest white.
    for (int i = 0; stars && i < std::ssize(TopStart); ++i) {
        TopStart[i]->Object().SetActive(true);
        TopStart[i]->color = i < *stars ? kEarnedStar : kWhite;
    }
}
