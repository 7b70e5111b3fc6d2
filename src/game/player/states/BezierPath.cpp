/*
 * Stores a path as points with their running distances, so that PointAt finds its segment by
 * binary search.
 */
#include "game/player/states/BezierPath.h"

void BezierPath::LineTo(Vec3 end) {
    distances.push_back(Length() + Distance(points.back(), end));
    points.push_back(end);
}

void BezierPath::CurveTo(Vec3 firstControl, Vec3 secondControl, Vec3 end) {
    constexpr int kPieces = 12;
    const Vec3 start = points.back();
    for (int piece = 1; piece <= kPieces; ++piece) {
        const float t = static_cast<float>(piece) / kPieces, u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * end);
    }
}

Vec3 BezierPath::PointAt(float distance) const {
    // Strictly beyond the distance, so InverseLerp never gets a zero-length piece: in distances 0,
    // 2, 5, a distance of 3 gives index 2 and a share of 1/3.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == 0) return points.front();
    if (next == points.size()) return points.back();
    return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
}
