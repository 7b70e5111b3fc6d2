/*
 * Finds the outline path in an SVG text and flattens it into points, replacing each Q curve with
 * short straight pieces. Commands are read one at a time until Z closes the path; a number that
 * can't be read, an unknown command or an early end gives an empty result instead of half an
 * outline.
 */
#include "content/models/boards/DeckOutline.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr int kMostCurveSteps = 6;
constexpr float kStepDegrees = 15;  // of turn: a gentle curve needs fewer steps than a tight one

Vec2 ReadPoint(std::istream& path) {
    Vec2 point{0, 0};
    path >> point.x >> point.y;
    return point;
}

/// Enough straight pieces for a curve that they look round, without one for every curve alike.
int CurveSteps(Vec2 from, Vec2 control, Vec2 to) {
    const Vec2 in = control - from, out = to - control;
    const float lengths = glm::length(in) * glm::length(out);
    // Two coinciding points have no direction, and the division below would fail.
    if (lengths <= 0) return 1;
    const float turn = std::acos(std::clamp(glm::dot(in, out) / lengths, -1.0f, 1.0f)) * kRadToDeg;
    // A turn of 40 degrees gives 40 / 15, rounded up to 3 pieces; from 75 degrees on it is near or
    // at the limit of 6.
    return std::clamp(static_cast<int>(std::ceil(turn / kStepDegrees)), 1, kMostCurveSteps);
}

}  // namespace

std::vector<Vec2> ReadDeckOutline(std::string_view svg) {
    // Matched letter for letter: `id` has to stand right before `d`, with one space between them.
    constexpr std::string_view kMarker = R"(id="outline" d=")";
    const size_t start = svg.find(kMarker);
    if (start == std::string_view::npos) return {};

    std::istringstream path{std::string(svg.substr(start + kMarker.size()))};
    std::vector<Vec2> points;
    for (char command = 0; path >> command;) {
        if (command == 'M' || command == 'L') {
            points.push_back(ReadPoint(path));
        } else if (command == 'Q' && !points.empty()) {
            const Vec2 from = points.back(), control = ReadPoint(path), to = ReadPoint(path);
            const int steps = CurveSteps(from, control, to);
            // Starts at 1 because the curve's first point is already in the list.
            for (int step = 1; step <= steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
            }
        } else if (command == 'Z' && points.size() > 3) {
            // The list is closed by its order alone, so a last point that repeats the first would
            // add an edge of no length.
            if (points.back() == points.front()) points.pop_back();
            return points;
        } else {
            break;
        }
    }
    return {};
}
