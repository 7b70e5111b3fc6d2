/*
 * Keeps each chapter's best distance and score, notes the first completion and asks the backend
 * for the leaderboard. Runs with a goal and infinity runs both end in StoreBests, which updates
 * the chapter record and saves the chapter data; the completion mark lives in Prefs. A run that
 * reaches its goal can also unlock a board.
 */
#include "device/Device.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/store/DataManager.h"

namespace Kestrow {
namespace {

constexpr const char* kFirstChapterKey = "COMPLETE_CHAPTER1";

void StoreBests(Chapter& chapter, int distance, int score) {
    // A best only ever rises: 800 after 1200 leaves 1200. The data is saved even when nothing was
    // beaten.
    chapter.highDistance = std::max(chapter.highDistance, static_cast<float>(distance));
    chapter.highScore = std::max(chapter.highScore, static_cast<float>(score));
    DataManager::SaveChapterData();
}

}  // namespace

int GameDataManager::GetHighDistance(int selectChapterID) const {
    const auto chapter = chapterData->GetChapterByID(selectChapterID);
    // Bests are kept as floats and brought back to int here; an unknown chapter reads 0.
    return chapter ? Saturate(chapter->highDistance) : 0;
}

int GameDataManager::GetHighTotalScore(int selectChapterID) const {
    const auto chapter = chapterData->GetChapterByID(selectChapterID);
    return chapter ? Saturate(chapter->highScore) : 0;
}

void GameDataManager::SetHighDistance(int chapterID, int distance, int totalScore) {
    const auto chapter = chapterData->GetChapterByID(chapterID);
    if (!chapter) return;
    StoreBests(*chapter, distance, totalScore);
    const auto reward = BoardData::GetChapterCompleteRewardBoard(chapterID);
    // Reaching the goal exactly is enough, which matters because RecordRun caps the distance
    // there. Not every chapter need have a reward board.
    if (reward && distance >= chapter->goalDistance) reward->isBuy = true;
    DataManager::SaveCharacterData();
    DataManager::SaveBoardData();
}

void GameDataManager::SendInfinityChapterScore(int /*chapterID*/, int distance, int score) {
    // The score goes into the selected chapter's record, whatever ID is passed.
    StoreBests(*SelectedChapter(), distance, score);
}

void GameDataManager::GetInfinityLeaderboard(Callback<const std::string&> callback) {
    const auto handOver = [callback](const Backend::Reply& reply) {
        if (reply.ok) {
            callback(reply.json);
        } else {
            // On failure the callback is not called, so a caller must not wait on it to finish its
            // work.
            Log::Info("GetInfinityLeaderboard error + " + reply.json);
        }
    };
    Device::Get().backend.Send("GetInfinityLeaderboard", "{}", {*this, handOver});
}

int GameDataManager::GetFirstCompleteChapter1() const {
    return Prefs::GetInt(kFirstChapterKey);
}

void GameDataManager::SetFirstCompleteChapter1(int value) {
    Prefs::SetInt(kFirstChapterKey, value);
}

void GameDataManager::NoteChapterCompleted() {
    // Only a mark of 0 is replaced, so a value set earlier survives later completions.
    if (user->selectChapterID <= 1 && GetFirstCompleteChapter1() == 0) SetFirstCompleteChapter1(1);
}

bool GameDataManager::IsOldTutorialComplete() {
    // The default of 1 makes a missing key read as not complete; only a stored 0 counts.
    return Prefs::GetInt("FIRST_LOADING_SEASON2", 1) == 0;
}

}  // namespace Kestrow
