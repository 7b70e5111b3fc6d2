/*
 * Loads the player's records from `Prefs`, saves them again, and keeps the stored counters and
 * moments. Each list is merged into its authored table, and `loaded` remembers the text and
 * outcome. Once `GameDataManager` holds the records, `StoreWhatTheLoadDecided` writes back those
 * that the load changed. The record savers take their data from that manager and do nothing until
 * it has a user. Damage found on the way is gathered in `foundDamage`.
 */
#include "game/data/store/DataManager.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/records/UserData.h"
#include "game/data/store/KeptAside.h"
#include "game/data/store/PrefsKey.h"
#include "game/data/store/RecordParsing.h"
#include "game/data/store/StoredMoments.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/data/tables/TableAsset.h"
#include "game/progression/draws/MultipleCoinLuckDraw.h"

namespace Kestrow {
namespace {

constexpr const char* kWheelSpinsKey = "Ru_TurntableSurplusNumber";
constexpr const char* kNoviceTasksKey = "Ru_NoviceTaskIsComplete";

// The type number ends the key, so each type of box has an entry of its own.
std::string BoxKey(int type) {
    return PrefsKey::VOSK_ADBOX_DATA + std::to_string(type);
}

std::string DailyTasksKey(const std::string& date) {
    return "Ru_DailyTaskCompletionNumber" + date;
}

/// A moment after now is left by a clock set back that the game did not see: in a save from before moments followed
/// the clock, or while the game lay killed. It is moved to now, so that no wait and no bonus counted from it outlasts
/// its length.
std::string StoredTime(const char* key, const char* fallback) {
    // Runs before the read, so that the text fetched below already reflects anything it changes.
    StoredMoments::FollowClock();
    std::string time = Prefs::GetString(key);
    const std::optional<int64_t> moment = StoredMoments::Read(time);
    // The fallback is only returned, not stored.
    if (!moment) return fallback;
    if (*moment <= WallClock::Now()) return time;
    time = std::to_string(WallClock::Now());
    // Stored as well as returned, so that time starts to run. With now at 1000 and 1500 stored,
    // 1000 is written, and at 1060 a wait has lasted 60. Without the write, each call before 1500
    // would answer with its own present, and the wait would not advance.
    Prefs::SetString(key, time);
    return time;
}

/// None when nothing is stored, or nothing readable: such a value is kept aside, for whoever can mend it. A record is
/// a text, so a number or nothing at all in its place is damage too.
template <class Parser>
auto ReadStored(const std::string& key, Parser parse, bool& foundDamage) -> std::optional<decltype(parse(key))> {
    const auto stored = Prefs::All().find(key);
    if (stored == Prefs::All().end()) return std::nullopt;
    // A copy, because `text` points into it and must stay valid through the parser and `Keep`,
    // whatever happens to the stored entry.
    const Prefs::Value value = stored->second;
    const std::string* text = std::get_if<std::string>(&value);
    // An empty text counts as nothing stored: no damage is reported and the key stays.
    if (text && text->empty()) return std::nullopt;
    try {
        // Thrown inside the `try`, so that a wrong kind of value takes the same path as a text
        // that fails to parse.
        if (!text) {
            const bool nothing = std::holds_alternative<Prefs::Nothing>(value);
            throw JsonHelper::Error(nothing ? "the key holds no value" : "a number stands where a text belongs");
        }
        return parse(*text);
    } catch (const JsonHelper::Error& error) {
        Log::Warning(Format("The stored record {0} is unreadable: {1}", key, error.what()));
        // Kept aside before the key is removed, so that the value is not without a copy in
        // between. With the key gone, the next load finds nothing stored instead of meeting the
        // same damage again.
        KeptAside::Keep(key, value);
        Prefs::Remove(key);
        foundDamage = true;
        return std::nullopt;
    }
}

void Store(std::string_view key, const auto& record) {
    Prefs::SetString(key, JsonHelper::Serialize(record));
}

/// Reads a stored list by merging it into its authored table, or seeds it. A merge that could not read everything, or
/// dropped a retired record, keeps the text as it was under a key of its own.
template <class Record>
DataManager::LoadedList<Record> ReadList(const char* key, const char* seed,
                                         RecordParsing::Merged<Record> (*merge)(std::string_view), bool& foundDamage,
                                         bool& foundRetired) {
    DataManager::LoadedList<Record> list;
    const auto parse = [&](std::string_view text) {
        // Noted before the merge, since the original text is needed below when the merge reports
        // damage or retired records.
        list.stored = std::string(text);
        return merge(text);
    };
    if (auto merged = ReadStored(key, parse, foundDamage)) {
        list.merged = std::move(*merged);
        const bool damaged = list.merged.Damaged(), retired = list.merged.Retired();
        if (damaged || retired) KeptAside::Keep(key, *list.stored);
        // The flag is shared by all the loads, so a clean list must not reset what an earlier one
        // found.
        foundDamage = foundDamage || damaged;
        foundRetired = foundRetired || retired;
        return list;
    }
    // A merge that threw has already filled `stored`. Clearing it marks the list as seeded, and
    // `StoreIfChanged` then passes over it.
    list.stored.reset();
    list.merged = TableAsset::Parse(seed, [&](const std::string& text) {
        auto merged = merge(text);
        // Written only after the merge has returned, so a seed that cannot be merged does not
        // reach the store.
        Prefs::SetString(key, text);
        return merged;
    });
    return list;
}

/// Stores the records of a stored list whose merge changed it.
template <class Record>
void StoreIfChanged(const char* key, const DataManager::LoadedList<Record>& list, const auto& records) {
    // A seeded list has no `stored` text, because `ReadList` has already written its seed.
    if (list.stored && list.merged.changed) Store(key, records);
}

template <class Row>
std::vector<Row> RowsById(const char* table) {
    std::vector<Row> rows = TableAsset::Rows<Row>(table);
    // Stable, so rows that share an `id` stay in the table's order.
    std::ranges::stable_sort(rows, {}, &Row::id);
    return rows;
}

/// None in a scene that was started on its own, which has no records of the player's to save.
const GameDataManager* LoadedGame() {
    const GameDataManager* game = GameDataManager::Existing();
    return game && game->userData() ? game : nullptr;
}

}  // namespace

// Loaders. Most records are seeded from the asset that bears their key's name.

void DataManager::SetPlayerData() {
    // Unlike the lists, the user record is read over a copy of the seed, member by member. A
    // single bad value therefore costs only itself; a text that cannot be read at all makes
    // `ReadStored` return none, and the whole seed is used.
    const char* key = PrefsKey::VOSK_PLAYER_DATA;
    // A value that cannot be read reads as the seed holds it, and the rest stands.
    const UserData seed = TableAsset::Parse(key, JsonHelper::Deserialize<UserData>);
    const auto parse = [&](std::string_view text) {
        UserData user = seed;
        const JsonHelper::Reading reading = JsonHelper::ReadPlayersPart(text, user);
        const std::vector<std::string>& unreadable = reading.unreadable;
        loaded.userJoined = reading.joined;
        for (const std::string& value : unreadable) {
            Log::Warning(
                Format("A value of the stored {0} cannot be read, and reads as a new save holds it: {1}", key, value));
        }
        loaded.userUnreadable = !unreadable.empty();
        if (loaded.userUnreadable) {
            KeptAside::Keep(key, std::string(text));
            // Set here because a partly readable record does not throw, so `ReadStored` sees no
            // damage.
            foundDamage = true;
        }
        return user;
    };
    // The parser sets these only when there is a text to parse, so results of an earlier load must
    // be cleared first.
    loaded.userUnreadable = loaded.userJoined = false;
    if (auto user = ReadStored(key, parse, foundDamage)) {
        userData = std::make_shared<UserData>(std::move(*user));
    } else {
        Prefs::SetString(key, TableAsset::Text(key));
        userData = std::make_shared<UserData>(seed);
    }
    // Taken from the record as loaded, for `StoreWhatTheLoadDecided` to tell whether anything has
    // changed it since.
    loaded.user = JsonHelper::Serialize(*userData);
}

std::vector<std::shared_ptr<Chapter>> DataManager::SetChapterData() {
    const char* key = PrefsKey::VOSK_CHAPTER_DATA;
    loaded.chapters = ReadList(key, key, RecordParsing::Chapters, foundDamage, foundRetired);
    // Copies the pointers, not the chapters: `loaded`, `chapterData` and the caller share the same
    // records.
    chapterData = loaded.chapters.merged.records;
    return chapterData;
}

std::vector<std::shared_ptr<ChapterLevel>> DataManager::SetChapterLevelData() {
    const char* key = PrefsKey::VOSK_CHAPTER_LEVEL_DATA;
    // The levels are seeded from the level table, not from an asset named after their key.
    loaded.levels = ReadList(key, kLevelTable, RecordParsing::Levels, foundDamage, foundRetired);
    return loaded.levels.merged.records;
}

std::vector<std::shared_ptr<BoardData>> DataManager::SetBoardData() {
    const char* key = PrefsKey::VOSK_BOARD_DATA;
    loaded.boards = ReadList(key, key, RecordParsing::Boards, foundDamage, foundRetired);
    return loaded.boards.merged.records;
}

std::vector<std::shared_ptr<CharacterData>> DataManager::SetCharacterData() {
    const char* key = PrefsKey::VOSK_CHARACTER_DATA;
    loaded.characters = ReadList(key, key, RecordParsing::Characters, foundDamage, foundRetired);
    return loaded.characters.merged.records;
}

// Maps a place through `places`: with {0, 2, 1}, place 1 becomes 2, while 3 or -1 gives `kNone`. A
// selection of nothing thus stays one.
int DataManager::Follow(const std::vector<int>& places, int place) {
    return Indexes(place, places) ? places[place] : UserData::kNone;
}

// Must run after `GameDataManager` has taken over the records, since it stores that manager's
// lists and returns early without them.
void DataManager::StoreWhatTheLoadDecided() const {
    const GameDataManager* game = LoadedGame();
    if (!game) return;
    StoreIfChanged(PrefsKey::VOSK_CHAPTER_DATA, loaded.chapters, game->chapterData->chapterList);
    StoreIfChanged(PrefsKey::VOSK_CHAPTER_LEVEL_DATA, loaded.levels, game->chapterLevels);
    StoreIfChanged(PrefsKey::VOSK_BOARD_DATA, loaded.boards, game->boardArray());
    StoreIfChanged(PrefsKey::VOSK_CHARACTER_DATA, loaded.characters, game->characterArray);
    std::string user = JsonHelper::Serialize(*game->userData());
    // Comparing is not enough. An unreadable value was replaced before `loaded.user` was taken, so
    // both texts agree while the store still holds the bad one; the same goes for members that
    // were joined. Either flag forces the write.
    if (loaded.userUnreadable || loaded.userJoined || user != loaded.user) {
        Prefs::SetString(PrefsKey::VOSK_PLAYER_DATA, std::move(user));
    }
}

const std::map<AdBox::AdBoxType, std::shared_ptr<AdBox>>& DataManager::SetAdBox() {
    StoredMoments::FollowClock();
    // Emptied first, so that a type whose box is missing or unreadable has no entry afterwards.
    adBoxDic.clear();
    for (int type = 0; type < AdBox::kTypeCount; ++type) {
        const auto parse = [type](std::string_view text) {
            const auto box = JsonHelper::Deserialize<AdBox>(text);
            // A box must agree with the key it was found under. Throwing here, as for a moment out
            // of range, hands it to `ReadStored`, which keeps it aside and removes the key.
            if (box.type != type) throw JsonHelper::Error("the box is of another type");
            for (const int64_t moment : {box.startDate, box.endDate}) {
                if (!StoredMoments::InRange(moment)) throw JsonHelper::Error("a moment is out of range");
            }
            return box;
        };
        if (const auto box = ReadStored(BoxKey(type), parse, foundDamage)) {
            adBoxDic[box->Kind()] = std::make_shared<AdBox>(*box);
        }
    }
    return adBoxDic;
}

void DataManager::SaveGlobalProperties() {
    // Runs the parser over the asset and drops its result; nothing is written to `Prefs` here.
    TableAsset::Parse("globalProperties", GlobalProperties::Parse);
}

std::vector<MissionQuestsurface> DataManager::GetMissionQuestsurface() {
    return RowsById<MissionQuestsurface>("MissionQuestsurface");
}

std::vector<LevelConfigurationTable> DataManager::GetLevelConfigurationTable() {
    return RowsById<LevelConfigurationTable>(kLevelTable);
}

std::vector<CumulativeAchievements> DataManager::GetCumulativeAchievements() {
    return RowsById<CumulativeAchievements>("CumulativeAchievements");
}

std::string DataManager::LoadTxt(std::string_view path) {
    return TableAsset::Text(path);
}

// Savers

void DataManager::SaveUserData() {
    if (const GameDataManager* game = LoadedGame()) Store(PrefsKey::VOSK_PLAYER_DATA, *game->userData());
}

void DataManager::SaveChapterData() {
    if (const GameDataManager* game = LoadedGame()) Store(PrefsKey::VOSK_CHAPTER_DATA, game->chapterData->chapterList);
}

void DataManager::SaveChapterLevel() {
    if (const GameDataManager* game = LoadedGame()) Store(PrefsKey::VOSK_CHAPTER_LEVEL_DATA, game->chapterLevels);
}

void DataManager::SaveBoardData() {
    if (const GameDataManager* game = LoadedGame()) Store(PrefsKey::VOSK_BOARD_DATA, game->boardArray());
}

void DataManager::SaveCharacterData() {
    if (const GameDataManager* game = LoadedGame()) Store(PrefsKey::VOSK_CHARACTER_DATA, game->characterArray);
}

void DataManager::SaveAdBox(const AdBox& adBox) {
    // The key comes from the box's own type, which is what `SetAdBox` checks on loading. No loaded
    // game is needed, as the box is passed in.
    Store(BoxKey(adBox.type), adBox);
}

void DataManager::RemoveAdBox(int type) {
    Prefs::Remove(BoxKey(type));
}

// Stored counters

float DataManager::getTurntableRewardMultiple() {
    const float multiple = Prefs::GetFloat(PrefsKey::TURNTABLE_REWARD_MULTIPLE, 1);
    // Only a multiple that a sector of the wheel offers is accepted; any other stored number
    // counts as 1.
    const bool awardable = std::ranges::any_of(MultipleCoinLuckDraw::kSectors, [multiple](const auto& sector) {
        return sector.multiple == multiple;  // false for NaN
    });
    const std::optional<int64_t> left = getTurntableRewardTimeLeft();
    // The bonus ends when the time left reaches 0, not after it; without a readable start it is 1
    // as well.
    return awardable && left && *left > 0 ? multiple : 1;
}

void DataManager::setTurntableRewardMultiple(float multiple) {
    Prefs::SetFloat(PrefsKey::TURNTABLE_REWARD_MULTIPLE, multiple);
}

std::string DataManager::getTurntableRewardCountDown() {
    return StoredTime(PrefsKey::TURNTABLE_REWARD_COUNT_DOWN, "-1");
}

void DataManager::setTurntableRewardCountDown(std::string time) {
    Prefs::SetString(PrefsKey::TURNTABLE_REWARD_COUNT_DOWN, std::move(time));
}

std::optional<int64_t> DataManager::getTurntableRewardTimeLeft() {
    const std::optional<int64_t> start = StoredMoments::Read(getTurntableRewardCountDown());
    if (!start) return std::nullopt;
    // Falls below 0 once the bonus has run out. A start 10 units ago leaves the full length less
    // 10, and since `StoredTime` admits no later start than now, the result does not exceed the
    // full length.
    return *start + kTurntableRewardLength - WallClock::Now();
}

std::string DataManager::getFreeCoinsLuckDraw() {
    return StoredTime(PrefsKey::FREE_COINS_LUCK_DRAW, "0");
}

void DataManager::setFreeCoinsLuckDraw(std::string time) {
    Prefs::SetString(PrefsKey::FREE_COINS_LUCK_DRAW, std::move(time));
}

std::string DataManager::getQuitGame() {
    return StoredTime(PrefsKey::QUIT_GAME, "0");
}

void DataManager::setQuitGame(std::string time) {
    Prefs::SetString(PrefsKey::QUIT_GAME, std::move(time));
}

std::string DataManager::getCountDown() {
    return StoredTime(PrefsKey::TURNTABLE_COUNT_DOWN, "-1");
}

void DataManager::setCountDown(std::string time) {
    Prefs::SetString(PrefsKey::TURNTABLE_COUNT_DOWN, std::move(time));
}

int DataManager::getSurplusNumber() {
    // A player with no stored count starts with 3 spins.
    return Prefs::GetInt(kWheelSpinsKey, 3);
}

void DataManager::setSurplusNumber(int spins) {
    Prefs::SetInt(kWheelSpinsKey, spins);
}

int DataManager::GetDailyTaskCompletionNumber(const std::string& date) {
    return Prefs::GetInt(DailyTasksKey(date));
}

void DataManager::SetDailyTaskCompletionNumber(const std::string& date, int count) {
    Prefs::SetInt(DailyTasksKey(date), count);
}

int DataManager::GetNoviceTaskIsComplete() {
    return Prefs::GetInt(kNoviceTasksKey);
}

void DataManager::SetNoviceTaskIsComplete(int complete) {
    Prefs::SetInt(kNoviceTasksKey, complete);
}

int64_t DataManager::AddMinute(int type) {
    const int64_t wait = AdBox::WaitingTime(type);
    // The moment at which the wait ends: with now at 1000 and a wait of 300, 1300. A type without
    // a wait gives 0 rather than the present moment.
    return wait == 0 ? 0 : WallClock::Now() + wait;
}

}  // namespace Kestrow
