#pragma once

#include <string_view>

class DailyTaskClass;

/// The player's lifetime statistics, by which tasks are judged. Each returns its value; an `x` of 0 only reads.
namespace clsUserAchievement {

/// The values of a task's `statisticalClassification`.
enum Statistic {
    kLoginDays = 1,
    kBoardsOwned,
    kBoardLevel,
    kCharactersOwned,
    kCharacterLevel,
    kStars,
    kLevelCleared,
    kGalleryPieces,
    kPerfectLandings,
    kOwnBlocks,
    kRunCoins,
    kRunDistance,
    kRunsFinished,
    kCombo,
    kFirstLifeFinish
};

/// 0 for a number that is no statistic.
int Read(int statistic);

/// Counts once for each local date later than the latest one counted.
int LogIn(int x);
/// Stores a level's stars, unless it has more already. With an `id` of 0, sums those of every level.
int LevelStar(int id, int x);

// Sums, which also raise today's counter by one.
int PerfectFlip(int x);
int MassHealing(int x);
int CompleteInnings(int x);

// Maxima. `OneLife` also raises today's counter by one.
int NumberOfCustomsClearance(int x);
int NumberOfGoldCOINS(int x);
int MaximumRange(int x);
int Combo(int x);
int OneLife(int x);

// Worked out from the records; these ignore `x`.
int AcquisitionSkids(int x);
int SkidsLevel(int x);
int PossessedCharacter(int x);
int PlayerMaxLevel(int x);
int NumberOfPuzzles(int x);

int SetIntData(std::string_view key, int x);
int SetMaxData(std::string_view key, int x);
DailyTaskClass& GetDailyTaskValue();

}  // namespace clsUserAchievement
