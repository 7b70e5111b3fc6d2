#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/Math.h"

/// A sequence of its own, for what must not disturb the game's: scenery, particles.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    /// From 0 up to, not including, 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, not including, `max`; `min` when there is no such number.
    int Int(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t Next();
    uint64_t state;
};

/// The game's one sequence: the same seed and input give the same run.
namespace Random {

void Seed(uint64_t seed);
float Value();
float Range(float min, float max);
/// From `min` up to, not including, `max`; `min` when there is no such number.
int Int(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

template <class List>
auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Picked from an empty list");
    return list[Int(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
