/*
 * Builds two treasure meshes: a ring of coin stacks round a taller one, and a balloon with coins
 * in its basket. The small offsets that make the stacks look piled by hand come from sines of the
 * index, so the result is the same on every call.
 */
#include "content/models/rewards/Treasure.h"

#include "content/Palette.h"
#include "content/models/track/ItemModels.h"
#include "content/models/track/Outlines.h"

namespace models {
namespace {

using namespace palette;

constexpr Color kCoinRim = Rgb(0xF5A81C), kCoinFace = Rgb(0xFFDD6B);

void AddCoinStack(MeshBuilder& mesh, Vec3 foot, int coins) {
    constexpr float kThickness = 0.13f;
    for (int i = 0; i < coins; ++i) {
        const Vec3 at = foot + Vec3(0.035f * std::sin(i * 2.4f), i * kThickness, 0.035f * std::cos(i * 1.7f));
        mesh.Lathe({{0.33f, 0}, {0.38f, kThickness / 2}, {0.33f, kThickness}}, i % 2 ? kSun : kCoinRim,
                   {at, {0, i * 13.0f, 0}}, 10);
        // The top coin alone shows its face, so the lower ones go without the disc.
        if (i == coins - 1) mesh.Disc(0.24f, kCoinFace, {at + kUp * (kThickness + 0.005f)});
    }
}

}  // namespace

MeshBuilder CoinHeap() {
    MeshBuilder mesh;
    mesh.Glow(0.4f);
    AddCoinStack(mesh, kZero, 9);
    const int heights[]{6, 3, 5, 4, 7, 2};
    for (int i = 0; i < 6; ++i) {
        AddCoinStack(mesh, Euler(0, i * 60.0f, 0) * Vec3(0, 0, 0.76f), heights[i]);
        // Stacks 0, 2 and 4 get a leaning coin, turned 30 degrees further so that it stands in the
        // gap before the next stack: at 30, 150 and 270 degrees.
        if (i % 2) continue;
        const float turn = i * 60.0f + 30;
        mesh.Append(Coin(kSun, kCoinFace), {Euler(0, turn, 0) * Vec3(0, 0.35f, 1.12f), {-22, turn, 0}, Vec3(0.9f)});
    }
    return mesh.Append(Coin(kSun, kCoinFace), {{0, 1.66f, 0}, kZero, Vec3(1.25f)});
}

MeshBuilder CoinBalloon() {
    constexpr int kGores = 12;
    MeshBuilder mesh;
    mesh.Glow(0.35f)
        .Lathe({{0.09f, 0.3f}, {0.24f, 0.46f}, {0.34f, 0.62f}, {0.35f, 0.75f}, {0.28f, 0.9f}, {0.14f, 0.98f}, {0, 1}},
               kCoral, {}, kGores)
        .Paint([](Vec3 center, Vec3, Color color) {
            // Adding 1 keeps the number positive, since the cast truncates towards zero: -10 and
            // 10 degrees give 11 and 12, where without it both would give 0 and make one gore of
            // double width.
            const int gore = static_cast<int>((std::atan2(center.x, center.z) / (2 * kPi) + 1) * kGores);
            return gore % 2 ? kSnow : color;
        });
    mesh.Cylinder(0.1f, 0.04f, kSun, {{0, 0.28f, 0}});
    for (const float x : {-0.085f, 0.085f}) mesh.Limb({x * 1.2f, 0.12f, 0}, {x, 0.3f, 0}, 0.008f, 0.008f, kInk, 4);
    mesh.BevelBox({0.24f, 0.13f, 0.2f}, 0.02f, Rgb(0xC98548), {{0, 0.065f, 0}});
    for (const float x : {-0.05f, 0.05f})
        mesh.Append(Coin(kSun, kCoinFace), {{x, 0.16f, x * 0.6f}, kZero, Vec3(0.18f)});

    // The sign of a video, on its front.
    mesh.Glow(0.8f).Extrude(RegularOutline(14, 0.17f), 0.03f, kWhite, {{0, 0.68f, -0.35f}});
    mesh.Polygon(RegularOutline(14, 0.145f), kViolet, {{0, 0.68f, -0.37f}});
    return mesh.Polygon(RegularOutline(3, 0.09f), kWhite, {{0, 0.68f, -0.38f}, {0, 0, -90}});
}

}  // namespace models
