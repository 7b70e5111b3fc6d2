/*
 * Draws an index in proportion to its weight by walking the running sum: with weights 2, 0, 3,
 * ticket 3 wins index 2.
 */
#include "game/progression/draws/WeightedPick.h"

#include <numeric>

#include "engine/math/Random.h"

WeightedPick WeightedPick::Draw(std::span<const int> weights) {
    WeightedPick pick{.total = std::reduce(weights.begin(), weights.end())};
    pick.ticket = Random::Int(1, pick.total + 1);
    for (int i = 0, sum = 0; i < std::ssize(weights); ++i) {
        sum += weights[i];
        if (sum < pick.ticket) continue;
        pick.index = i;
        break;
    }
    return pick;
}
