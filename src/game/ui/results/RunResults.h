#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

class CoinCollectEffect;
class Component;
class Label;
class Slider;
class UiRect;

/// What the game-over and the level-clear screen have in common.
namespace RunResults {

inline constexpr int kGoalDistance = 1500;  // metres

/// What a run's coins are worth with the equipped board and the coin wheel's multiple; never less than nothing.
int Earnings(int64_t runCoins);
/// Adds them to the balance. A scene started on its own has credited its coins as they were picked up.
void Bank(int coins);
/// Pays a level's clear for the run's coins: what they earn is counted for the level's missions, and banked.
/// Returns it.
int PayClear(int64_t runCoins);

/// Runs the bar up to `value` in about a second.
Routine FillBar(Ref<Slider> bar, float value);
/// Counts in yellow for a second of real time.
void CountCoins(const Component& screen, Label& label, int from, int to);
/// Brings the effect in front of the screen, and lets coins rain on `destination`.
void ShowerCoins(const Component& screen, CoinCollectEffect& effect, UiRect& destination, int amount);

}  // namespace RunResults
