/*
 * Builds the pickups from simple solids, in colours that are mostly fixed here. Depth is layered
 * by hand: the front is -z, so a detail is given a slightly smaller z than the surface it lies on.
 * Models that should lean are first built upright and then appended, tilted, to a fresh builder.
 * AddPuffed gives the heart its rounded body, and the flat outlines come from Outlines.
 */
#include "content/models/track/ItemModels.h"

#include "content/Palette.h"
#include "content/models/track/Outlines.h"

namespace models {
namespace {

using namespace palette;

constexpr Vec3 kAxisToFront{-90, 0, 0};  // turns what stands along y to point at -z
constexpr Color kSteel = Rgb(0xDCE6F8);
constexpr float kShine = 0.35f;

/// A flat outline puffed up to a point on either side, like a cut gem. It must be visible whole from `middle`.
void AddPuffed(MeshBuilder& mesh, const std::vector<Vec2>& clockwise, Vec2 middle, float depth, Color color) {
    // The shoulder is the outline shrunk to 62% about `middle`, at 80% of the depth. A steep quad
    // leads up to it from the edge, and a shallow triangle goes on to the point. With a depth of
    // 0.28 the shoulder lies at z = -0.224.
    constexpr float kShoulder = 0.62f;
    MeshBuilder half;
    for (size_t i = 0; i < clockwise.size(); ++i) {
        // The modulo joins the last corner to the first and so closes the rim.
        const Vec2 a = clockwise[i], b = clockwise[(i + 1) % clockwise.size()];
        const Vec3 innerA{Lerp(middle, a, kShoulder), -depth * 0.8f}, innerB{Lerp(middle, b, kShoulder), -depth * 0.8f};
        half.Quad({a, 0}, {b, 0}, innerB, innerA, color).Triangle(innerA, innerB, {middle, -depth}, color);
    }
    // The back is the front turned half round, which also swaps left and right. The outline must
    // therefore be symmetric about x = 0, with `middle` on that line, or the two rims would not
    // meet.
    mesh.Append(half).Append(half, {.rotation = {0, 180, 0}});
}

}  // namespace

MeshBuilder Coin(Color rim, Color face) {
    MeshBuilder mesh;
    mesh.Glow(0.45f).Lathe({{0.34f, -0.08f}, {0.41f, 0}, {0.34f, 0.08f}}, rim, {.rotation = kAxisToFront}, 10);
    for (const float turn : {0.0f, 180.0f}) {
        MeshBuilder side;
        // The face lies 0.01 in front of the rim's flat end at 0.08. Corners are 36 degrees apart,
        // so a turn of 18 puts an edge on top instead of a corner.
        side.Glow(0.7f).Polygon(RegularOutline(10, 0.26f), face, {{0, 0, -0.09f}, {0, 0, 18}});
        mesh.Append(side, {.rotation = {0, turn, 0}});
    }
    return mesh;
}

MeshBuilder Magnet() {
    MeshBuilder mesh;
    // Half a ring, turned over into a U. The arms rise from its ends at y = -0.1, and the steel
    // tips take over at 0.26, slightly wider than the arms.
    mesh.Glow(kShine).Torus(0.38f, 0.17f, kCoral, {{0, -0.1f, 0}, {0, 0, 180}}, 8, 180);
    for (const float x : {-0.38f, 0.38f}) {
        mesh.Cylinder(0.17f, 0.36f, kCoral, {{x, -0.1f, 0}}, 6).Cylinder(0.18f, 0.3f, kSteel, {{x, 0.26f, 0}}, 6);
    }
    // Appending to an empty builder turns the finished magnet as a whole, about the origin.
    return MeshBuilder().Append(mesh, {.rotation = {0, 0, -20}});
}

MeshBuilder Heart() {
    std::vector<Vec2> outline{{0, 0.3f},      {0.14f, 0.48f},  {0.36f, 0.54f}, {0.56f, 0.42f},
                              {0.62f, 0.18f}, {0.48f, -0.12f}, {0, -0.56f}};
    // Mirrors the right half from the bottom up, which keeps the outline running clockwise. The
    // first and last points lie on the axis and are skipped, or they would be doubled: 7 points
    // become 12.
    for (size_t i = outline.size() - 2; i > 0; --i) outline.push_back({-outline[i].x, outline[i].y});
    MeshBuilder half;
    AddPuffed(half, outline, {0, 0.02f}, 0.28f, Rgb(0xFF3B5C));
    MeshBuilder mesh;
    mesh.Glow(kShine).Append(half);
    // The glint lies at z = -0.25, since the puffed surface is at about -0.23 there.
    mesh.Glow(1).Polygon(RegularOutline(6, 0.07f), kWhite, {{-0.26f, 0.27f, -0.25f}});
    return mesh;
}

MeshBuilder ToyGlider() {
    MeshBuilder wing;
    wing.Glow(kShine);
    for (const float side : {-1.0f, 1.0f}) {
        wing.Extrude({{0, 0.5f}, {side * 0.4f, -0.25f}, {0, -0.12f}}, 0.05f, kSun);
        // Shares two corners with the inner panel, so that no gap opens between the colours.
        wing.Extrude({{0, 0.5f}, {side * 0.85f, -0.38f}, {side * 0.4f, -0.25f}}, 0.05f, kTeal);
    }
    MeshBuilder mesh;
    // The tilt leans the nose away from the rider and shows him the upper side.
    mesh.Append(wing, {{0, 0.25f, 0}, {35, 0, 0}});
    const Vec3 keel{0, 0.2f, 0}, left{-0.27f, -0.45f, 0}, right{0.27f, -0.45f, 0};
    mesh.Limb(keel, left, 0.03f, 0.03f, kInk)
        .Limb(keel, right, 0.03f, 0.03f, kInk)
        .Limb(left, right, 0.04f, 0.04f, kInk);
    return mesh;
}

MeshBuilder ToyRocket() {
    MeshBuilder mesh;
    mesh.Glow(kShine).Lathe({{0.18f, -0.4f}, {0.3f, -0.05f}, {0.26f, 0.3f}}, kSnow);
    // Starts at the ring where the body ended, radius 0.26 at y = 0.3, so the two must change
    // together.
    mesh.Lathe({{0.26f, 0.3f}, {0.16f, 0.55f}, {0, 0.74f}}, kCoral);
    // The turn of 90 brings a fin to the front. There is none at the back.
    for (const float turn : {0.0f, 180.0f, 90.0f}) {
        mesh.Extrude({{0.24f, 0}, {0.52f, -0.3f}, {0.52f, -0.58f}, {0.18f, -0.36f}}, 0.07f, kCoral,
                     {.rotation = {0, turn, 0}});
    }
    // Both cylinders start inside the body, whose radius is about 0.29 here. The ring ends at z =
    // -0.32 and the pane at -0.34, so the pane shows.
    mesh.Cylinder(0.15f, 0.08f, kInk, {{0, 0.06f, -0.24f}, kAxisToFront});
    mesh.Glow(1).Cylinder(0.1f, 0.1f, Rgb(0x8FE3FF), {{0, 0.06f, -0.24f}, kAxisToFront});
    mesh.Cone(0.15f, 0.38f, kSun, {{0, -0.4f, 0}, {180, 0, 0}}, 6);
    return MeshBuilder().Append(mesh, {.rotation = {0, 0, -25}});
}

MeshBuilder PaintingPiece() {
    constexpr float kDepth = 0.16f, kFront = -kDepth / 2 - 0.01f;
    MeshBuilder mesh;
    mesh.Glow(kShine).Extrude({{-0.45f, -0.45f},
                               {-0.45f, -0.14f},
                               {-0.24f, -0.17f},
                               {-0.17f, 0},
                               {-0.24f, 0.17f},
                               {-0.45f, 0.14f},
                               {-0.45f, 0.45f},
                               {0.45f, 0.45f},
                               {0.45f, -0.45f}},
                              kDepth, kTeal);
    // The knobs reach 0.07 into the body to leave no seam. They are a little thinner, or their
    // faces would flicker against the body's where they overlap.
    for (const Vec2 knob : {Vec2{0, 0.58f}, {0.58f, 0}})
        mesh.Extrude(RegularOutline(8, 0.2f), kDepth * 0.95f, kTeal, {{knob, 0}});
    mesh.Glow(0.8f).Polygon({{-0.2f, -0.36f}, {0.1f, 0.08f}, {0.38f, -0.36f}}, kSnow, {{0, 0, kFront}});
    mesh.Polygon(RegularOutline(8, 0.11f), kSun, {{0.24f, 0.24f, kFront}});
    return mesh;
}

MeshBuilder PhotoCamera() {
    MeshBuilder mesh;
    mesh.Glow(kShine)
        .BevelBox({1.1f, 0.7f, 0.42f}, 0.08f, kViolet)
        .BevelBox({0.42f, 0.2f, 0.32f}, 0.05f, kSteel, {{0, 0.4f, 0}});
    mesh.Cylinder(0.08f, 0.1f, kCoral, {{-0.38f, 0.34f, 0}}, 6);
    // The lens steps forward: steel to z = -0.34, the dark glass to -0.37, and the glint at -0.38.
    mesh.Cylinder(0.29f, 0.14f, kSteel, {{0, 0, -0.2f}, kAxisToFront}, 10);
    mesh.Cylinder(0.21f, 0.17f, kInk, {{0, 0, -0.2f}, kAxisToFront}, 10);
    mesh.Glow(1).Polygon(RegularOutline(6, 0.06f), kWhite, {{-0.07f, 0.07f, -0.38f}});
    mesh.Box({0.16f, 0.1f, 0.04f}, kSun, {{0.38f, 0.2f, -0.21f}});
    return mesh;
}

MeshBuilder GiftBox(Color paper, Color ribbon) {
    MeshBuilder mesh;
    mesh.Glow(kShine).BevelBox({0.82f, 0.7f, 0.82f}, 0.05f, paper, {{0, -0.15f, 0}});
    mesh.BevelBox({0.94f, 0.22f, 0.94f}, 0.05f, Lerp(paper, kWhite, 0.25f), {{0, 0.25f, 0}});
    for (const float turn : {0.0f, 90.0f}) {
        // The ribbon is 0.03 longer than the box, and the one on the lid 0.03 longer than the lid,
        // so both stand 0.015 proud on either side.
        mesh.Box({0.18f, 0.7f, 0.85f}, ribbon, {{0, -0.16f, 0}, {0, turn, 0}});
        mesh.Box({0.18f, 0.25f, 0.97f}, ribbon, {{0, 0.25f, 0}, {0, turn, 0}});
    }
    for (const float side : {-1.0f, 1.0f}) mesh.Torus(0.14f, 0.055f, ribbon, {{side * 0.17f, 0.51f, 0}}, 6);
    return mesh;
}

}  // namespace models
