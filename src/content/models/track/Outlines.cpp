/*
 * Computes corner lists for flat shapes, with y up, which the models extrude or draw as polygons.
 */
#include "content/models/track/Outlines.h"

namespace models {

std::vector<Vec2> RegularOutline(int corners, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * i / corners;
        // Sine for x and cosine for y put the first corner at the top and go clockwise, so 4
        // corners make a diamond.
        outline.push_back(radius * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

std::vector<Vec2> StarOutline(float radius) {
    std::vector<Vec2> outline = RegularOutline(10, radius);
    // Even corners stay out as the five points.
    for (size_t i = 1; i < outline.size(); i += 2) outline[i] *= 0.48f;
    return outline;
}

std::vector<Vec2> ChevronOutline(float width, float thickness) {
    // The arms slope at 45 degrees up to a width of 1.4 and flatter beyond.
    const float x = width / 2, rise = std::min(x, 0.7f);
    return {
        {-x, -rise / 2},           {0, rise / 2}, {x, -rise / 2}, {x, thickness - rise / 2}, {0, thickness + rise / 2},
        {-x, thickness - rise / 2}};
}

}  // namespace models
