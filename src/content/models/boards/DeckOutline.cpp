#include "content/models/boards/DeckOutline.h"

#include <sstream>

namespace {

constexpr int kCurveSteps = 6;

Vec2 ReadPoint(std::istream& path) {
    Vec2 point{0, 0};
    path >> point.x >> point.y;
    return point;
}

}  // namespace

std::vector<Vec2> ReadDeckOutline(std::string_view svg) {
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
            for (int step = 1; step <= kCurveSteps; ++step) {
                const float t = static_cast<float>(step) / kCurveSteps;
                points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
            }
        } else if (command == 'Z' && points.size() > 3) {
            if (points.back() == points.front()) points.pop_back();
            return points;
        } else {
            break;
        }
    }
    return {};
}
