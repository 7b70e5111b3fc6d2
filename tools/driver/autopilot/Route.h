#pragma once

#include <vector>

class TrackMap;

/// The line through a map that is worth most.
class Route {
public:
    Route() = default;
    /// From `x` in the first row, in the colour of that slot, moving at most `agility` columns a row.
    Route(const TrackMap& map, float x, int colorSlot, int agility);

    float XAt(float z) const;

private:
    float start = 0;
    std::vector<float> xs{0};  // by row
};
