/*
 * Finds the path of greatest worth by dynamic programming. The constructor fills a table of
 * choices from the last row back to the first, for each column and colour, then follows them
 * forward from the hero's cell and keeps one x for each row. `XAt` reads between those rows.
 */
#include "driver/autopilot/Route.h"

#include "driver/autopilot/TrackMap.h"

namespace {

constexpr int kRows = TrackMap::kRows, kColumns = TrackMap::kColumns, kColors = TrackMap::kColors;
constexpr float kSwerveCost = 0.04f;  // for the square of the columns crossed in a row
constexpr float kEdgeCost = 0.002f;   // for each metre from the middle, where the bridges are
constexpr float kWallCost = 60;
constexpr float kHighestStep = 0.6f;  // metres that the ground may rise in a row
constexpr float kDiscount = 0.99f;    // a row: what is far may yet change

struct Choice {
    float worth = 0;  // of this cell and of the best way on from it
    int nextRow = kRows;
    int nextColumn = 0;
};

using Choices = std::vector<std::array<std::array<Choice, kColors>, kColumns>>;

int ColorAfter(const TrackMap::Cell& cell, int color) {
    return cell.paint < 0 ? color : cell.paint;
}

Choice Choose(const TrackMap& map, const Choices& choices, int row, int column, int color, int agility) {
    const TrackMap::Cell& cell = map.At(row, column);
    Choice best{.nextRow = row + std::max(cell.leap, 1), .nextColumn = column};
    if (best.nextRow < kRows) {
        best.worth = -std::numeric_limits<float>::infinity();
        // Nobody steers in the air, so a leap comes down in the column it left.
        const int reach = cell.leap ? 0 : agility;
        for (int next = std::max(column - reach, 0); next <= std::min(column + reach, kColumns - 1); ++next) {
            const bool wall = !cell.leap && map.At(best.nextRow, next).height > cell.height + kHighestStep;
            // The way on is valued in the colour he has after this cell's paint. Crossing two
            // columns costs 0.04 * 4 = 0.16, so one wide swerve is dearer than two narrow ones.
            const float worth = choices[best.nextRow][next][ColorAfter(cell, color)].worth * kDiscount -
                                kSwerveCost * (next - column) * (next - column) - (wall ? kWallCost : 0);
            if (worth > best.worth) best = {worth, best.nextRow, next};
        }
    }
    best.worth += cell.worth[color] - kEdgeCost * std::abs(TrackMap::X(column));
    return best;
}

}  // namespace

Route::Route(const TrackMap& map, float x, int colorSlot, int agility) : start(map.Start()), xs() {
    Choices choices(kRows);
    // Backwards, because `Choose` reads finished choices of later rows.
    for (int row = kRows - 1; row >= 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            for (int color = 0; color < kColors; ++color) {
                choices[row][column][color] = Choose(map, choices, row, column, color, agility);
            }
        }
    }
    for (int row = 0, column = TrackMap::Column(x); row < kRows;) {
        const Choice& choice = choices[row][column][colorSlot];
        // Rows that he leaps over take the x of the take-off: a leap of 10 from row 5 fills rows 5
        // to 14.
        xs.resize(std::min(choice.nextRow, kRows), TrackMap::X(column));
        colorSlot = ColorAfter(map.At(row, column), colorSlot);
        row = choice.nextRow;
        column = choice.nextColumn;
    }
}

float Route::XAt(float z) const {
    // Before the first row and past the last, the nearest x holds. A route that was not planned
    // has a single x of 0, the middle of the track.
    const float row = std::clamp(z - start, 0.0f, static_cast<float>(xs.size() - 1));
    const auto before = static_cast<size_t>(row);
    return Lerp(xs[before], xs[std::min(before + 1, xs.size() - 1)], row - before);
}
