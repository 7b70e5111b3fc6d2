/*
 * Builds the two gates that stand across the track, sized from half its width. FinishGate uses
 * Chequers twice, laid flat as the line and upright as the banner. RecordLine strings its pennants
 * between two poles. Heights are fixed, while the squares and the gaps between pennants grow with
 * the width.
 */
#include "content/models/track/GateModels.h"

#include "content/Palette.h"
#include "content/models/track/Outlines.h"
#include "content/track/TrackMeasures.h"

namespace models {
namespace {

using namespace palette;

/// Upright, from its origin upwards, `rows` squares high.
MeshBuilder Chequers(float halfWidth, int columns, int rows, float depth) {
    // Squares stay square, so the height follows from the width: 10 columns over 10 m make 3 rows
    // 3 m high.
    const float square = 2 * halfWidth / columns;
    MeshBuilder mesh;
    mesh.Glow(0.5f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.Box({square, square, depth}, (row + column) % 2 ? kInk : kSnow,
                     {{(column + 0.5f) * square - halfWidth, (row + 0.5f) * square, 0}});
        }
    }
    return mesh;
}

}  // namespace

MeshBuilder FinishGate(float halfWidth) {
    constexpr float kStripe = 1.4f;
    constexpr int kStripes = 6;
    MeshBuilder mesh;
    // The quarter turn lays the rows along +z, so the line begins at the gate and runs on behind
    // it.
    mesh.Append(Chequers(halfWidth - 0.7f, 10, 3, 0.06f), {.rotation = {90, 0, 0}});
    // Slot 0 is restored at the end, or the pillars would be drawn in the overhead slot too.
    mesh.Slot(track::kOverheadSlot).Append(Chequers(halfWidth, 14, 2, 0.3f), {{0, kFinishBanner, 0}}).Slot(0);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (halfWidth + 0.3f);
        mesh.Glow(0.2f).BevelBox({1.6f, 0.8f, 1.6f}, 0.15f, kInk, {{x, 0.4f, 0}});
        for (int i = 0; i < kStripes; ++i) mesh.Cylinder(0.5f, kStripe, i % 2 ? kSnow : kCoral, {{x, i * kStripe, 0}});
        // The pillar ends at 6 * 1.4 = 8.4, and the star's lower points, 0.81 below its middle at
        // 9.1, sink slightly into it.
        mesh.Glow(0.8f).Extrude(StarOutline(1), 0.35f, kSun, {{x, kStripes * kStripe + 0.7f, 0}});
    }
    return mesh;
}

MeshBuilder RecordLine(float halfWidth) {
    constexpr float kHeight = 5.6f;
    constexpr int kPennants = 12;
    MeshBuilder mesh;
    mesh.Glow(0.7f).Box({2 * halfWidth - 1.4f, 0.06f, 0.6f}, kSun);
    mesh.Extrude({{-0.8f, 0}, {-1, 1.2f}, {-0.42f, 0.7f}, {0, 1.45f}, {0.42f, 0.7f}, {1, 1.2f}, {0.8f, 0}}, 0.2f, kSun,
                 {{0, kHeight, 0}});
    for (int i = 0; i < kPennants; ++i) {
        // Pennants hang in the middle of twelve equal shares: for a half width of 6 they run from
        // -5.5 to 5.5.
        const float x = Lerp(-halfWidth, halfWidth, (i + 0.5f) / kPennants);
        mesh.Extrude({{-0.36f, 0}, {0.36f, 0}, {0, -0.7f}}, 0.03f, i % 2 ? kSnow : kSun, {{x, kHeight, 0}});
    }
    mesh.Glow(0).Limb({-halfWidth, kHeight, 0}, {halfWidth, kHeight, 0}, 0.04f, 0.04f, kInk, 4);
    for (const float x : {-halfWidth, halfWidth}) {
        mesh.Cylinder(0.1f, kHeight + 0.2f, kInk, {{x, 0, 0}}, 6).Sphere(0.25f, kSun, {{x, kHeight + 0.3f, 0}}, 6);
    }
    return mesh;
}

}  // namespace models
