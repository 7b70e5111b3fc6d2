/*
 * Keeps some lifetime statistics as stored numbers and works out others from the game's records,
 * with Read() mapping a number to the function that answers for it. Stored sums go through
 * SetIntData() and maxima through SetMaxData(), which both write at every call, so a read with 0
 * puts the same value back. Some functions also raise a counter of the day by way of CountToday().
 * LogIn() and LevelStar() put their own condition before storing.
 */
#include "game/progression/missions/clsUserAchievement.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ParseNumber.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/data/Saturating.h"
#include "game/data/manager/DataManagerCore.h"
#include "game/data/records/ChapterLevel.h"
#include "game/progression/missions/MissionQuest.h"

namespace clsUserAchievement {
namespace {

constexpr const char* kLoginDaysKey = "accumulativeAccumulative_LogIn";
constexpr const char* kLastLoginKey = "LogIn_time_now";

const Kestrow::DataManagerCore& Data() {
    return Kestrow::DataManagerCore::Active();
}

/// A local date, "yyyy-MM-dd", as a number that orders as the dates do, for a year of any length; none for other text.
std::optional<int64_t> DayNumber(std::string_view date) {
    constexpr int64_t kFurthestYear = 1'000'000'000'000;  // far past any that a clock reaches, and far from overflow
    const size_t size = date.size();
    // Month and day are found from the end, since the year may have any length; seven characters
    // are the least that leave it one digit.
    if (size < 7 || date[size - 6] != '-' || date[size - 3] != '-') return std::nullopt;
    const auto year = ParseNumber<int64_t>(date.substr(0, size - 6));
    const auto month = ParseNumber<int>(date.substr(size - 5, 2));
    const auto day = ParseNumber<int>(date.substr(size - 2));
    if (!year || std::abs(*year) > kFurthestYear || !month || *month < 1 || *month > 12 || !day || *day < 1 ||
        *day > 31) {
        return std::nullopt;
    }
    // Month and day add at most 1231, below the 10000 of one year, so no field spills into the
    // next: year 12, month 3, day 4 gives 120304.
    return *year * 10000 + *month * 100 + *day;
}

std::string StarsKey(int levelID) {
    return "max_level_" + std::to_string(levelID);
}

void CountToday(int DailyTaskClass::*counter, int x) {
    if (x == 0) return;
    DailyTaskClass& today = GetDailyTaskValue();
    // One call is one event for the day, whatever x is: PerfectFlip(3) adds 3 to the lifetime sum
    // and 1 to today's counter.
    today.*counter = SaturatingAdd(today.*counter, 1);
    today.save();
}

}  // namespace

int Read(int statistic) {
    switch (statistic) {
        case kLoginDays: return LogIn(0);
        case kBoardsOwned: return AcquisitionSkids(0);
        case kBoardLevel: return SkidsLevel(0);
        case kCharactersOwned: return PossessedCharacter(0);
        case kCharacterLevel: return PlayerMaxLevel(0);
        case kStars: return LevelStar(0, 0);
        case kLevelCleared: return NumberOfCustomsClearance(0);
        case kGalleryPieces: return NumberOfPuzzles(0);
        case kPerfectLandings: return PerfectFlip(0);
        case kOwnBlocks: return MassHealing(0);
        case kRunCoins: return NumberOfGoldCOINS(0);
        case kRunDistance: return MaximumRange(0);
        case kRunsFinished: return CompleteInnings(0);
        case kCombo: return Combo(0);
        case kFirstLifeFinish: return OneLife(0);
        default: return 0;
    }
}

int LogIn(int x) {
    const std::string today = WallClock::LocalDate();
    // Only a date past the latest one counted is a new day: a clock set back, or a time zone to the west, gives none.
    // A latest date that cannot be read holds nothing back.
    const std::optional<int64_t> latest = DayNumber(Prefs::GetString(kLastLoginKey));
    // An empty optional orders before any value, so if today's date is unreadable while the latest
    // one is known, nothing is counted.
    if (x == 0 || (latest && DayNumber(today) <= latest)) return SetIntData(kLoginDaysKey, 0);
    Log::Info(Format("自动签到成功，当前签到天数为：{0}", Prefs::GetInt(kLoginDaysKey)));
    Prefs::SetString(kLastLoginKey, today);
    return SetIntData(kLoginDaysKey, x);
}

int LevelStar(int id, int x) {
    if (id != 0) {
        // A star once earned stays, whatever a later run of the level does.
        if (Prefs::GetInt(StarsKey(id)) < x) Prefs::SetInt(StarsKey(id), x);
        // Storing returns 0, not the stars; the total needs a call with an id of 0.
        return 0;
    }
    int stars = 0;
    for (int level = 1; level <= ChapterLevel::kHighestID; ++level) {
        stars = SaturatingAdd(stars, Prefs::GetInt(StarsKey(level)));
    }
    return stars;
}

int PerfectFlip(int x) {
    CountToday(&DailyTaskClass::perfectFlip, x);
    return SetIntData("accumulativePerfect_Flip", x);
}

int MassHealing(int x) {
    CountToday(&DailyTaskClass::fullhealth, x);
    return SetIntData("accumulativeMass_Healing", x);
}

int CompleteInnings(int x) {
    CountToday(&DailyTaskClass::severalDish, x);
    return SetIntData("accumulativeComplete_Innings", x);
}

int OneLife(int x) {
    // With an x of 1 for each such run, three of them raise today's counter by 3 while the
    // lifetime maximum stays 1.
    CountToday(&DailyTaskClass::oneLife, x);
    return SetMaxData("accumulativeOne_Life", x);
}

int NumberOfCustomsClearance(int x) {
    return SetMaxData("accumulativeNumber_Of_Customs_Clearance", x);
}

int NumberOfGoldCOINS(int x) {
    return SetMaxData("accumulativeNumber_Of_Gold_COINS", x);
}

int MaximumRange(int x) {
    return SetMaxData("accumulativeMax_imum_Range", x);
}

int Combo(int x) {
    return SetMaxData("accumulativeCombo", x);
}

int AcquisitionSkids(int /*x*/) {
    // The member pointer serves as the predicate; the algorithm applies it through the pointers in
    // the array.
    return static_cast<int>(std::ranges::count_if(Data().boardArray(), &BoardData::isBuy));
}

int SkidsLevel(int /*x*/) {
    int highest = 1;
    for (const auto& board : Data().boardArray()) highest = std::max(highest, board->level);
    return highest;
}

int PossessedCharacter(int /*x*/) {
    return static_cast<int>(std::ranges::count_if(Data().characterArray, &CharacterData::isBuy));
}

int PlayerMaxLevel(int /*x*/) {
    // 1 is the lowest answer, also when no character is bought; the levels of characters not
    // bought are ignored.
    int highest = 1;
    for (const auto& character : Data().characterArray) {
        if (character->isBuy) highest = std::max(highest, character->level);
    }
    return highest;
}

int NumberOfPuzzles(int /*x*/) {
    int pieces = 0;
    for (const auto& chapter : Chapter::chapterArray) {
        for (const auto& painting : chapter->galleryImageList) {
            pieces += static_cast<int>(std::ranges::count_if(painting->pieceList, &GalleryImagePiece::isCollected));
        }
    }
    return pieces;
}

int SetIntData(std::string_view key, int x) {
    const int sum = SaturatingAdd(Prefs::GetInt(key), x);
    Prefs::SetInt(key, sum);
    return sum;
}

int SetMaxData(std::string_view key, int x) {
    // With 40 stored, 25 leaves 40 and 55 replaces it.
    const int highest = std::max(Prefs::GetInt(key), x);
    Prefs::SetInt(key, highest);
    return highest;
}

DailyTaskClass& GetDailyTaskValue() {
    // The reference belongs to the current scene and date, so fetch it for each use instead of
    // keeping it.
    return MissionQuest::Instance().GetDailyTaskClass();
}

}  // namespace clsUserAchievement
