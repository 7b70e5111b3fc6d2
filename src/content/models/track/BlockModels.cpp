/*
 * Builds the track pieces that carry a chapter colour. The parts to be recoloured are drawn white
 * in slot 0, and the details that keep their own colours go to slot 1. ColorMark supplies the
 * outline that tells the colours apart, and SpilledPaint reuses PaintCan whole, so a change to the
 * can shows in both.
 */
#include "content/models/track/BlockModels.h"

#include "content/Palette.h"
#include "content/models/track/Outlines.h"

namespace models {
namespace {

constexpr int kColoredSlot = 0, kPlainSlot = 1;
constexpr Vec3 kLyingFlat{90, 0, 0};

}  // namespace

std::vector<Vec2> ColorMark(int colorId, float size) {
    // `colorId` indexes both tables and must be 0 to 3.
    constexpr int kCorners[]{14, 3, 4, 5};
    constexpr float kRadius[]{0.88f, 1.15f, 1.08f, 0.98f};
    std::vector<Vec2> outline = RegularOutline(kCorners[colorId], size * kRadius[colorId]);
    if (kCorners[colorId] == 3) {
        // A triangle of size 1 reaches from 1.15 down to -0.575. The shift makes that 0.93 to
        // -0.8, so it looks centred.
        for (Vec2& corner : outline) corner.y -= size * 0.22f;
    }
    return outline;
}

MeshBuilder Block(int colorId) {
    // The mark floats 0.012 in front of the box, or the two faces would flicker.
    constexpr float kFace = kBlockSize / 2 + 0.012f;
    MeshBuilder mesh;
    // Lighter towards the top than the light alone makes it, so that blocks in a run stand apart.
    mesh.Glow(0.15f)
        .BevelBox(Vec3(kBlockSize), 0.15f, kWhite)
        .DropFacing(kDown)
        .Paint([](Vec3, Vec3 normal, Color color) { return Lerp(Rgb(0xD8D2E0), color, 0.5f + normal.y * 0.7f); });
    mesh.Slot(kPlainSlot).Glow(0.8f).Polygon(ColorMark(colorId, 0.4f), palette::kSnow, {{0, 0, -kFace}});
    return mesh;
}

MeshBuilder PaintCan(int colorId) {
    constexpr Color kTin = Rgb(0xC5D3F0), kRim = Rgb(0x6F82BC);
    MeshBuilder mesh;
    // The coloured band stands about 0.03 outside the tin that is drawn next, and the disc of
    // paint lies 0.01 above the rim.
    mesh.Glow(0.25f).Lathe({{0.41f, -0.2f}, {0.45f, 0.2f}}, kWhite, {}, 10).Disc(0.42f, kWhite, {{0, 0.46f, 0}});
    mesh.Slot(kPlainSlot).Lathe({{0.36f, -0.42f}, {0.43f, 0.36f}}, kTin, {}, 10);
    mesh.Lathe({{0.48f, 0.36f}, {0.48f, 0.45f}}, kRim, {}, 10).Lathe({{0.39f, -0.46f}, {0.39f, -0.39f}}, kRim, {}, 10);
    mesh.Torus(0.48f, 0.03f, kRim, {{0, 0.34f, 0}, {70, 0, 0}}, 8, 180);
    mesh.Glow(0.8f).Polygon(ColorMark(colorId, 0.15f), palette::kSnow, {{0, 0, -0.46f}});
    return mesh;
}

MeshBuilder SpilledPaint(int colorId, float width) {
    MeshBuilder mesh;
    mesh.Slot(kColoredSlot).Glow(0.35f);
    // Overlapping blobs, each at a height of its own so that they do not flicker.
    const int blobs = static_cast<int>(width / 0.8f);
    for (int i = 0; i < blobs; ++i) {
        // The outer blobs are centred 0.62 inside the edges: a width of 4.5 gives 5 blobs with x
        // from -1.63 to 1.63.
        const float x = Lerp(-1, 1, InverseLerp(0, blobs - 1, i)) * (width / 2 - 0.62f);
        const float stretch = i % 2 ? 2.9f : 2.2f;
        mesh.Lathe({{0.68f, 0}, {0.58f, 0.07f + 0.004f * i}}, kWhite,
                   {{x, 0, i % 3 * 0.25f + 0.6f}, kZero, {1, 1, stretch}}, 10);
        mesh.Lathe({{0.17f, 0}, {0.12f, 0.06f}}, kWhite, {{x + 0.2f, 0, -1.7f - i % 2 * 0.5f}, kZero, {1, 1, 1.8f}}, 6);
    }
    mesh.Limb({-0.05f, 2.05f, 0.8f}, {-0.15f, 0, 0.8f}, 0.24f, 0.13f, kWhite);
    mesh.Lathe({{0.15f, 0}, {0.5f, 0.35f}, {0.1f, 0.22f}}, kWhite, {{-0.15f, 0.05f, 0.8f}}, 7);
    // Tipped 115 degrees, the can has its mouth about 2.35 up at x = -0.19, where the stream above
    // starts.
    mesh.Append(PaintCan(colorId), {{0.35f, 2.6f, 0.8f}, {0, 0, 115}, Vec3(1.3f)});
    mesh.Slot(kPlainSlot)
        .Glow(0.8f)
        .Polygon(ColorMark(colorId, 0.42f), palette::kSnow, {{0, 0.15f, -0.3f}, kLyingFlat, {1, 1.5f, 1}});
    return mesh;
}

}  // namespace models
