/*
 * Builds what the hero rides over. Ramp and Kicker share one path: RampShape gives six corners,
 * Wedge skins them, Arrows are drawn flat and tilted by OnSlope, and AddEdges trims the rims.
 * JumpPad and TrickPad each draw a level face and hand it to Springboard, which tilts it over a
 * base with coils. Slots and glow are settings of the builder, so they must be set before the
 * parts they are meant for.
 */
#include "content/models/track/RideModels.h"

#include "content/models/track/Outlines.h"
#include "content/track/TrackKit.h"

namespace models {
namespace {

using namespace palette;

constexpr Color kPlate = Rgb(0x33427F);
constexpr Vec3 kOnTheGround{90, 0, 0};

/// Arrows that point along z on a surface at `height`.
MeshBuilder Arrows(float width, float length, float height, Color color) {
    constexpr float kSpacing = 1.3f;
    // One column for each lane's width, and at least one on a narrow piece.
    const int columns = std::max(1, static_cast<int>(std::round(width / track::kLaneWidth)));
    // Rounds down, so a surface shorter than 1.3 m gets no arrows, and the division by `rows`
    // below is not reached.
    const int rows = static_cast<int>(length / kSpacing);
    MeshBuilder mesh;
    mesh.Glow(0.9f);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Columns are centred on x = 0: two lie half a lane to either side. Rows share the
            // whole length: 4 m gives 3 rows 1.33 apart, the first at 0.47.
            const Vec3 at{(column - (columns - 1) / 2.0f) * track::kLaneWidth, height, (row + 0.35f) * length / rows};
            mesh.Polygon(ChevronOutline(1.1f, 0.5f), color, {at, kOnTheGround});
        }
    }
    return mesh;
}

MeshBuilder Wedge(const RampShape& shape, Color top, Color sides) {
    const std::vector<Vec3> c = shape.Corners();
    MeshBuilder mesh;
    // The indices follow the order of Corners: 0 and 1 the foot, 2 and 3 the lip, 4 and 5 the
    // base. The underside is left open.
    mesh.Quad(c[0], c[2], c[3], c[1], top).Quad(c[3], c[2], c[4], c[5], sides);
    mesh.Triangle(c[0], c[4], c[2], sides).Triangle(c[1], c[3], c[5], sides);
    return mesh;
}

/// Lays what is drawn flat on the ground onto the slope.
Placement OnSlope(const RampShape& shape) {
    // A negative turn about x lifts the far end. A rise of 3 over a length of 4 gives about -37
    // degrees.
    return {.rotation = {-std::atan2(shape.rise, shape.length) * kRadToDeg, 0, 0}};
}

void AddEdges(MeshBuilder& mesh, const RampShape& shape, Color color) {
    const std::vector<Vec3> c = shape.Corners();
    // Both slopes and the lip get an edge. The foot stays flush with the ground.
    for (const auto& [from, to] : {std::pair{0, 2}, {1, 3}, {2, 3}}) mesh.Limb(c[from], c[to], 0.09f, 0.09f, color);
}

/// A springboard: a plate that is raised at its far end.
MeshBuilder Springboard(float width, float length, const MeshBuilder& face) {
    MeshBuilder mesh;
    mesh.BevelBox({width - 0.1f, 0.2f, length}, 0.06f, kPlate, {{0, 0.02f, length / 2}});
    // The face turns about its near edge, just above the base, so it should be drawn level from z
    // = 0 onwards.
    mesh.Append(face, {{0, 0.14f, 0.1f}, {-13, 0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        for (int coil = 0; coil < 3; ++coil) {
            // The coils have fixed heights and top out at 0.47, which is where a plate 2 m long
            // passes over them. A much longer plate would need more coils.
            mesh.Torus(0.16f, 0.04f, kSnow,
                       {{side * (width / 2 - 0.4f), 0.17f + coil * 0.13f, length - 0.45f}, kOnTheGround}, 6);
        }
    }
    return mesh;
}

}  // namespace

std::vector<Vec3> RampShape::Corners() const {
    // The base is wider than the lip by 0.4 of the rise on either side: with a width of 2 and a
    // rise of 1 the lip ends at 1 and the base at 1.4.
    const float top = width / 2, base = top + rise * 0.4f;
    return {{-top, 0, 0},        {top, 0, 0},        {-top, rise, length},
            {top, rise, length}, {-base, 0, length}, {base, 0, length}};
}

MeshBuilder Ramp(const RampShape& shape, Color surface, Color trim) {
    MeshBuilder mesh = Wedge(shape, Lerp(surface, trim, 0.22f), Lerp(surface, trim, 0.55f));
    mesh.Append(Arrows(shape.width, shape.length, 0.02f, trim), OnSlope(shape));
    AddEdges(mesh, shape, trim);
    return mesh;
}

MeshBuilder Kicker(const RampShape& shape) {
    MeshBuilder mesh = Wedge(shape, kPlate, kInk);
    mesh.Append(Arrows(shape.width, shape.length, 0.02f, kSnow), OnSlope(shape));
    // The slot is switched after the body and arrows are drawn, so that the edges alone show the
    // hero's colour.
    AddEdges(mesh.Slot(TrackKit::kPanelSlot).Glow(0.5f), shape, kWhite);
    return mesh;
}

MeshBuilder JumpPad(float width, float length) {
    MeshBuilder face;
    face.Slot(TrackKit::kPanelSlot)
        .Glow(0.4f)
        .BevelBox({width - 0.3f, 0.1f, length - 0.2f}, 0.03f, kWhite, {{0, 0, length / 2 - 0.1f}});
    // The arrows float at 0.07, because the panel's top is at 0.05.
    face.Slot(TrackKit::kPlainSlot).Append(Arrows(width, length - 0.4f, 0.07f, kSnow), {{0, 0, 0.2f}});
    return Springboard(width, length, face);
}

MeshBuilder TrickPad(float width, float length) {
    MeshBuilder face;
    face.Glow(0.4f).BevelBox({width - 0.3f, 0.1f, length - 0.2f}, 0.03f, Rgb(0xFF3DCB), {{0, 0, length / 2 - 0.1f}});
    // The star is stretched before it is laid down, so it grows longer along z.
    face.Glow(1).Polygon(StarOutline(0.66f), kSun, {{0, 0.07f, length / 2 - 0.15f}, kOnTheGround, {1, 1.4f, 1}});
    MeshBuilder mesh = Springboard(width, length, face);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * (width / 2 - 0.05f), 0, length};
        mesh.Glow(0).Cylinder(0.04f, 1.5f, kPlate, {foot}, 5);
        mesh.Glow(0.8f).Extrude(StarOutline(0.36f), 0.1f, kSun, {foot + kUp * 1.7f});
    }
    return mesh;
}

MeshBuilder BoostPanel(float width, float length) {
    MeshBuilder mesh;
    // Two halves, centred at a quarter and three quarters: 4 m gives pieces around z = 1 and z =
    // 3.
    for (const float share : {0.25f, 0.75f})
        mesh.Box({width - 0.2f, 0.08f, length / 2}, kPlate, {{0, 0, length * share}});
    mesh.Slot(TrackKit::kPanelSlot).Append(Arrows(width, length, 0.07f, kWhite));
    return mesh;
}

MeshBuilder Rail(const std::vector<Vec3>& top) {
    constexpr float kRadius = 0.13f, kSpan = 2;
    MeshBuilder mesh;
    for (size_t i = 1; i < top.size(); ++i) {
        // Rounds up, so a span is at most 2 m: 5 m gives 3 spans of 1.67. Two equal points give
        // none, and the division in `at` is not reached.
        const int spans = static_cast<int>(std::ceil(Distance(top[i - 1], top[i]) / kSpan));
        // Lowered by the radius, so that the rail's upper side, and not its axis, passes through
        // the given points.
        const auto at = [&](float span) { return Lerp(top[i - 1], top[i], span / spans) + kDown * kRadius; };
        for (int span = 0; span < spans; ++span) {
            const Vec3 end = at(span + 1);
            mesh.Slot(TrackKit::kPanelSlot).Glow(0.4f).Limb(at(span), end, kRadius, kRadius, kWhite);
            mesh.Slot(TrackKit::kPlainSlot).Glow(0);
            // A pair of legs stands at the end of a span, so the rail's very start has none. The
            // feet are placed about x = 0, which expects a rail that keeps to the middle.
            for (const float x : {-0.32f, 0.32f}) mesh.Limb(end, {x, 0, end.z}, 0.05f, 0.06f, kPlate, 4);
        }
    }
    return mesh;
}

MeshBuilder Bridge(float width, float length, Color trim) {
    constexpr Color kPlanks[]{Rgb(0xDDA064), Rgb(0xC98A4E)};
    MeshBuilder mesh;
    for (int plank = 0; plank < length; ++plank) {
        mesh.Box({width, 0.25f, 0.92f}, kPlanks[plank % 2], {{0, -0.125f, plank + 0.5f}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The trim comes in pieces of 2 m, so a length that is a multiple of 2 is met exactly.
        for (float z = 0; z < length; z += 2) mesh.Box({0.16f, 0.4f, 2}, trim, {{side * width / 2, -0.12f, z + 1}});
        for (const float z : {0.0f, length}) mesh.Cylinder(0.11f, 0.7f, trim, {{side * width / 2, 0, z}}, 6);
    }
    return mesh;
}

}  // namespace models
