/*
 * Shuffles an indexable list in place.
 */
#pragma once

#include <iterator>
#include <utility>

#include "engine/math/Random.h"

namespace Carrowen::Tools {

class CwLists {
public:
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        // Draws from slot i onward, so earlier slots stay settled; with zero or one element the
        // loop never runs.
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Int(i, count)]);
    }
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::CwLists;
