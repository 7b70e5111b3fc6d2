/*
 * Samples a Catmull-Rom curve once, together with the running length to each sample. Point
 * searches those lengths to turn a share into a position, and Direction compares two such points.
 */
#include "engine/math/Spline.h"

namespace {

constexpr int kSamplesPerSpan = 16;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    samples = {points.front()};
    distances = {0};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // The end spans lack a neighbour, so one is mirrored: a span from 0 to 10 gets -10 before
        // it.
        const Vec3 before = i > 0 ? points[i - 1] : 2.0f * from - to;
        const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.0f * to - from;
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const Vec3 sample = CatmullRom(before, from, to, after, static_cast<float>(step) / kSamplesPerSpan);
            distances.push_back(distances.back() + Distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

Vec3 Spline::Point(float share) const {
    if (samples.size() < 2) return samples.empty() ? kZero : samples.front();
    const float distance = Clamp01(share) * Length();
    // The search leaves out the first and last entries, so `next` runs from 1 to the last index
    // and both samples exist.
    const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
}

Vec3 Spline::Direction(float share) const {
    constexpr float kReach = 0.005f;
    // Point clamps its share, so at either end the difference becomes one-sided.
    return Normalized(Point(Clamp01(share) + kReach) - Point(Clamp01(share) - kReach));
}
