/*
 * Answers which chapter, level and board the player is on, and changes that choice. The choice
 * lives in the user record as an index into the level list and as chapter IDs, so the lookups lean
 * on that record and on the loaded lists. A change of level goes through one range check and is
 * then saved. Whether a level is open is worked out from passed levels and from marks kept in the
 * preferences, and the search for the furthest open level builds on that test.
 */
#include <algorithm>

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/core/platform/EventLogManager.h"
#include "game/core/sdk/SDKManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/FindRecord.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/TableAsset.h"

namespace Kestrow {
namespace {

// Pairs a board's authored name with the name shown for it. The match is exact, letter case
// included, and a name without an entry is shown as it stands.
constexpr std::pair<std::string_view, std::string_view> kShownNames[]{
    {"Gazzua", "冠军"},        {"Snow", "雪绒花"},         {"ANEMOI", "长征"},          {"SCARAB", "圣甲虫"},
    {"Yellow Fish", "金龙鱼"}, {"VENICE", "威尼斯"},       {"SEOUL", "首尔"},           {"NEOCITY", "科技城"},
    {"Rapid", "激流勇进"},     {"Holy", "流星"},           {"ORIENTAL D", "祥云"},      {"SEIKAIHA", "风花雪夜"},
    {"Uber", "优步"},          {"Oriental Sun", "东方红"}, {"SALZBURG", "萨尔斯堡"},    {"Solid", "魔方"},
    {"RIALTO", "诺亚方舟"},    {"4Dots", "四点"},          {"Astar", "启明星"},         {"Stripe", "条纹"},
    {"CAIRO", "开罗"},         {"SICHUAN", "四川"},        {"Cyber Fish", "锦鲤"},      {"Captain", "美国队长"},
    {"Death", "死神"},         {"Nine", "幸运9"},          {"Super", "超能战队"},       {"WHITE LAND", "浪漫土耳其"},
    {"Vendetta", "V字仇杀者"}, {"KYOTO", "京都"},          {"SANTORINI", "圣托里尼岛"}, {"Extreme", "无限朋克"},
    {"Basic", "普通滑板"},     {"Artlong", "神笔马良"},    {"Colorful", "梦幻紫"}};

std::string UnlockKey(int levelID) {
    return "Curr_Level_Is_Unlock_" + std::to_string(levelID);
}

}  // namespace

// Chapters and levels

std::shared_ptr<Chapter> GameDataManager::SelectedChapter() const {
    return chapterData->GetChapterByID(user->selectChapterID);
}

std::shared_ptr<Chapter> GameDataManager::GetChapterByLevelID(int levelID) const {
    // A level that is not in the list yields a null chapter, so callers have to check the result.
    const auto level = FindRecord(chapterLevels, &ChapterLevel::LevleID, levelID);
    return level ? GetChapterByID(level->chapterID) : nullptr;
}

std::shared_ptr<ChapterLevel> GameDataManager::GetCurrChapterLevel() const {
    // Without a user the first level stands in. An index outside the list makes at() throw
    // std::out_of_range.
    return chapterLevels.at(user ? user->selectedLevelIndex : 0);
}

std::shared_ptr<ChapterLevel> GameDataManager::CurrentOrFirstLevel() {
    // Being static, this also works before the manager or its user exists. The table's first row
    // is then read once and kept for later calls.
    if (IsExist() && Instance().user) return Instance().GetCurrChapterLevel();
    static const auto first = TableAsset::Rows<std::shared_ptr<ChapterLevel>>(DataManager::kLevelTable).at(0);
    // The row comes straight from the table, so its LevleID is filled here from its id.
    first->LevleID = first->id;
    return first;
}

void GameDataManager::SetCurrChapterLevel(int index) {
    // A bad index leaves both the selection and the saved data as they were.
    if (index < 0 || index >= std::ssize(chapterLevels)) return Log::Error("the _index 索引超出范围");
    user->selectedLevelIndex = index;
    SaveUserData();
}

void GameDataManager::SelectNextLevel() {
    // The modulo wraps the last level round to the first: with 40 levels, index 39 gives 40 % 40 =
    // 0. The list must not be empty, since its size is the divisor.
    SetCurrChapterLevel((user->selectedLevelIndex + 1) % static_cast<int>(chapterLevels.size()));
}

bool GameDataManager::GetCurrLevelIsUnlock(int id) const {
    // -1 stands for the level now selected.
    if (id == -1) id = GetCurrLevel();
    if (id == 0 || id == 1) return true;
    const auto level = std::ranges::find(chapterLevels, id, &ChapterLevel::LevleID);
    // A level that the table lacks has no neighbour to judge by, so its own mark alone decides.
    if (level == chapterLevels.end()) return Prefs::Has(UnlockKey(id));
    // The first row is open whatever its ID. Returning here also guarantees that std::prev below
    // has a row to step back to.
    if (level == chapterLevels.begin() || Prefs::Has(UnlockKey(id))) return true;
    // A finish opens the level after it in the table, so a level that the table has since moved or inserted after a
    // passed one is open as well.
    const ChapterLevel& before = **std::prev(level);
    if (before.isPass) return true;
    // The mark of a level since retired from the table, set by the finish of the level before it, opens the level that
    // now follows that one. The marks of levels that the table still has are theirs alone.
    for (int marked = before.LevleID + 1; marked < id; ++marked) {
        // Say the table goes from 7 straight to 10, and 8 carries a mark. Asked about 10, the loop
        // tries 8 and 9, finds that 8 is marked and not in the table, and opens 10.
        if (!FindRecord(chapterLevels, &ChapterLevel::LevleID, marked) && Prefs::Has(UnlockKey(marked))) return true;
    }
    return false;
}

void GameDataManager::SetCurrLevelVUnlock(int id) {
    // The unlock test asks whether the key exists, not what it holds, so the stored "0" does not
    // mean locked.
    if (!Prefs::Has(UnlockKey(id))) Prefs::SetString(UnlockKey(id), "0");
}

int GameDataManager::NextLevelID(int id) const {
    const auto level = std::ranges::find(chapterLevels, id, &ChapterLevel::LevleID);
    // The order of the table decides, not the number. The last level, or one not in the table,
    // gives its ID plus one, so the numbering carries on past the end.
    return level == chapterLevels.end() || std::next(level) == chapterLevels.end() ? id + 1
                                                                                   : (*std::next(level))->LevleID;
}

int GameDataManager::GetNoUnlockLevel() const {
    int last = 1;
    for (const auto& level : chapterLevels) {
        // Returns the last open level before the first locked one, even if later rows are open.
        // With rows 1, 2 and 3 and 3 locked, the result is 2.
        if (!GetCurrLevelIsUnlock(level->LevleID)) return last;
        last = level->LevleID;
    }
    // Past the table, the levels that the finish of its last one and of each after it open.
    while (last < ChapterLevel::kHighestID && !FindRecord(chapterLevels, &ChapterLevel::LevleID, last + 1) &&
           GetCurrLevelIsUnlock(last + 1)) {
        // With a table that ends at 40 and marks for 41 and 42, this stops at 42. The highest ID
        // bounds the walk.
        ++last;
    }
    return last;
}

const LevelConfigurationTable* GameDataManager::GetLevelTable(int id) const {
    return FindRow(LevelConfigurationTableArray, &LevelConfigurationTable::id, id);
}

const MissionQuestsurface* GameDataManager::GetMissSurface(int id) const {
    return FindRow(MissionQuestsurfaceArray, &MissionQuestsurface::id, id);
}

const CumulativeAchievements* GameDataManager::GetCumulativetable(int id) const {
    return FindRow(CumulativeAchievementsArray, &CumulativeAchievements::id, id);
}

void GameDataManager::PlayPurchasedChapter(int chapterID) {
    SelectChapter(chapterID, true);
}

void GameDataManager::PlayNotPurchasedChapter(int chapterID) {
    SelectChapter(chapterID, false);
}

void GameDataManager::SelectChapter(int chapterID, bool purchased) {
    if (!user) return;
    const auto chapter = chapterData->GetChapterByID(chapterID);
    // Checked before the first write, so an unknown chapter throws with the user's choice
    // unchanged.
    if (!chapter) throw std::out_of_range(Format("No chapter has the ID {0}", chapterID));
    user->isPlayingPurchasedChapter = purchased;
    user->selectChapterID = user->startChapterID = chapterID;
    EventLogManager::SendEventLog(Format("ch_start_{0}", chapter->chapterName), "is_purchased",
                                  purchased ? "true" : "false");
}

void GameDataManager::RetryChapterBtnClicked() {
    if (!user) return;
    // Retrying a purchased chapter skips the interstitial.
    if (!user->isPlayingPurchasedChapter) SDKManager::Instance().ShowInters();
    EventLogManager::SendEventLog(Format("re_start_{0}", SelectedChapter()->chapterName), "retry", "true");
}

// Boards

std::shared_ptr<BoardData> GameDataManager::GetBoardByID(int index) const {
    // The log line does not end the call: at() then throws std::out_of_range. A negative index
    // throws too, without the log line.
    if (index >= std::ssize(boards)) Log::Error("索引超过数组范围");
    return boards.at(index);
}

std::shared_ptr<BoardData> GameDataManager::GetBoardDataByName(std::string_view name) const {
    auto board = FindRecord(boards, &BoardData::name, name);
    if (!board) Log::Info(Format("未找到该名称滑板的数据：{0}", name));
    return board;
}

std::shared_ptr<BoardData> GameDataManager::GetChapterRewardBoard(int chapterID) const {
    // A chapter that grants no board has position -1, and the maximum turns that into the board of
    // chapter 0. Chapter 3 gives position 23, chapter 9 gives 20.
    return boards.at(std::max(BoardData::RewardPosition(chapterID), BoardData::RewardPosition(0)));
}

std::shared_ptr<BoardData> GameDataManager::GetCurrentChapterRewardBoard() const {
    return GetChapterRewardBoard(user->selectChapterID);
}

void GameDataManager::SaveUserData() {
    DataManager::SaveUserData();
}

std::string GameDataManager::replaceName(std::string_view name) {
    for (const auto& [authored, shown] : kShownNames) {
        if (authored == name) return std::string(shown);
    }
    return std::string(name);
}

}  // namespace Kestrow
