#pragma once

#include <span>

/// A ticket from 1 to the sum of the weights, and the index that it wins.
struct WeightedPick {
    int total = 0;
    int ticket = 0;
    int index = 1;  // also when every weight is 0

    static WeightedPick Draw(std::span<const int> weights);
};
