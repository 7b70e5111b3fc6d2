#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/math/Math.h"
#include "game/ui/effects/CoinEffectPooler.h"

class Animator;
class UiRect;

/// The way of one pooled image to a counter. Points are screen points, times are seconds of game time.
struct CoinFlight {
    using CoinType = CoinEffectPooler::CoinType;

    CoinType type = CoinType::BRONZE;
    Vec2 to{0, 0};
    float duration = 1;
    Ref<Animator> counter;  // optional; takes the trigger "Hit"
    Callback<> onArrival;

    /// The coins that stand for an amount in a shower: more for a larger one, and at most ten of a kind.
    static std::vector<CoinType> ShowerOf(int amount);

    // Neither does anything when the pool has no image to give.
    void StartAt(Vec2 from, bool spinning) const;
    /// Scatters it from the middle of `area` first.
    void StartInShower(const UiRect& area) const;

private:
    SceneObject* TakeImage(Vec2 at) const;
    void Fly(SceneObject& image) const;
};
