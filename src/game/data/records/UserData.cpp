/*
 * Finds the selected chapter in the running game's data, or else takes the stand-alone manager's
 * first chapter, giving null if that manager has no chapter data.
 */
#include "game/data/records/UserData.h"

#include "game/data/GameDataManager.h"
#include "game/data/SceneTestGameDataManager.h"

using Kestrow::GameDataManager;

std::shared_ptr<Chapter> UserData::GetSelectedChapter() const {
    if (GameDataManager::IsExist() && GameDataManager::Instance().chapterData) {
        return GameDataManager::Instance().chapterData->GetChapterByID(selectChapterID);
    }
    const auto& chapters = Kestrow::SceneTestGameDataManager::Instance().chapterData;
    return chapters ? chapters->chapterList.at(0) : nullptr;
}
