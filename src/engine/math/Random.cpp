/*
 * Draws every number from a 64-bit state that Next advances and mixes, so each draw shifts all
 * later ones of its stream. The free functions share one stream, seeded with 0 until Seed replaces
 * it.
 */
#include "engine/math/Random.h"

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // The span is taken in 64 bits, as max - min can overflow an int.
    return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Points outside the circle are drawn again, which keeps the spread even but makes the number
    // of draws vary.
    while (true) {
        const Vec2 point{Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

namespace Random {
namespace {
RandomStream stream(0);
}

void Seed(uint64_t seed) {
    stream = RandomStream(seed);
}
float Value() {
    return stream.Value();
}
float Range(float min, float max) {
    return stream.Range(min, max);
}
int Int(int min, int max) {
    return stream.Int(min, max);
}
Vec2 InsideUnitCircle() {
    return stream.InsideUnitCircle();
}
Vec3 InsideUnitSphere() {
    return stream.InsideUnitSphere();
}

}  // namespace Random
