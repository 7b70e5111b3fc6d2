/*
 * Builds the meshes of one rider and gathers them, with colours, measures and a dance, into a
 * RiderLook. KipLook calls the mesh functions above it and the shared part makers for limbs and
 * boots. Nothing is kept between calls, so each call builds the meshes anew.
 */
#include "content/Palette.h"
#include "content/models/riders/RiderDances.h"
#include "content/models/riders/RiderLook.h"
#include "content/models/riders/RiderParts.h"

using namespace outfit;
using namespace palette;

namespace {

constexpr Color kFur = Rgb(0xFF8F3D), kKipHair = Rgb(0xD9581E), kKipTrousers = Rgb(0x1F7F8C);

MeshPtr KipHead() {
    const std::vector<Vec2> hood{{0.1f, -0.3f}, {0.22f, -0.22f}, {0.29f, -0.08f}, {0.29f, 0.04f}, {0.25f, 0.12f}};
    const Placement hooded{kHeadCentre, kAlongZ};
    // Face gets the same profile, placement and 10 sides as the lathe that draws the hood below,
    // so that both describe one shape; change them together.
    MeshBuilder head = Face(Rgb(0xFFDDBD), kKipHair, {InLathe(hood, hooded, 10)});
    head.Box({0.03f, 0.02f, 0.02f}, kWhite, {{0.014f, 0.128f, 0.222f}, {26, 0, 0}})
        .Torus(0.232f, 0.042f, kSnow, {{0, 0.22f, 0.125f}, kZero, {1.04f, 0.96f, 1}}, 10);
    for (const float lock : {-1.0f, 0.0f, 1.0f})
        head.Limb({lock * 0.06f, 0.42f, 0.15f}, {lock * 0.1f + 0.02f, 0.31f, 0.235f}, 0.05f, 0.005f, kKipHair, 4);
    for (const float side : kSides) {
        head.Slot(kPlain)
            .Limb({side * 0.18f, 0.46f, 0.03f}, {side * 0.245f, 0.63f, 0.005f}, 0.06f, 0.01f, kSnow, 4)
            .Limb({side * 0.25f, 0.63f, -0.04f}, {side * 0.29f, 0.74f, -0.04f}, 0.05f, 0.004f, kInk, 5)
            .Slot(kDyed)
            .Limb({side * 0.16f, 0.4f, -0.04f}, {side * 0.25f, 0.63f, -0.04f}, 0.115f, 0.05f, kCloth, 5);
    }
    // The slot is still kDyed from the last pass of the loop, so the hood is dyed too. Moved above
    // the loop, it would not be.
    head.Lathe(hood, kCloth, hooded, 10);
    return MeshBuilder().Append(head, {.scale = kOne * 1.1f}).Build();
}

MeshPtr KipTorso() {
    MeshBuilder torso = Jacket(0.185f, kKipTrousers, kSnow);
    torso.Sphere(0.125f, kSnow, {{0, 0.22f, 0.115f}, kZero, {1, 1.15f, 0.5f}});
    for (const float height : {0.22f, 0.31f}) {
        torso.Extrude({{-0.1f, 0.03f}, {0, 0}, {0.1f, 0.03f}, {0, -0.05f}}, 0.05f, kSnow, {{0, height, -0.14f}});
    }
    return torso.Build();
}

// Both lathes have the ring of radius 0.115 at 0.4, so fur and tip meet without a gap. The tilt
// lays the profile's upward axis back towards -z.
MeshPtr Brush() {
    const Placement backwards{.rotation = {-70, 0, 0}};
    return MeshBuilder()
        .Lathe({{0.03f, 0}, {0.1f, 0.14f}, {0.135f, 0.3f}, {0.115f, 0.4f}}, kFur, backwards, 7)
        .Lathe({{0.115f, 0.4f}, {0.07f, 0.51f}, {0.005f, 0.6f}}, kSnow, backwards, 7)
        .Build();
}

MeshPtr StarArch() {
    std::vector<Vec2> star;
    for (int corner = 0; corner < 10; ++corner) {
        // Corners 36 degrees apart alternate between radius 0.12 and 0.055, which gives five
        // points, the first straight up.
        const float angle = static_cast<float>(corner) * kPi / 5;
        star.push_back(Vec2{std::sin(angle), std::cos(angle)} * (corner % 2 ? 0.055f : 0.12f));
    }
    MeshBuilder arch;
    arch.Glow(0.8f);
    for (const float degrees : {-84.0f, -42.0f, 0.0f, 42.0f, 84.0f}) {
        // Each star is turned by the angle at which it is set, so its first point faces outwards.
        // The middle one sits at y 0.3 + 0.62 = 0.92.
        arch.Extrude(star, 0.04f, kCloth, {Vec3{0, 0.3f, 0} + Euler(0, 0, degrees) * kUp * 0.62f, {0, 0, degrees}});
    }
    return arch.Build();
}

}  // namespace

/// The small trickster, in a fox suit.
RiderLook KipLook() {
    return {.color = Rgb(0xFF9A3D),
            .size = 0.86f,
            .shoulderWidth = 0.185f,
            .torso = KipTorso(),
            .head = KipHead(),
            .upperArm = UpperSleeve(0.066f),
            .forearm = SleeveAndMitten(0.066f),
            .thigh = Thigh(0.1f, kKipTrousers),
            .shin = Shin(0.088f, kKipTrousers, kSun),
            .boot = Boot(kCoral, kSnow),
            .tail = Brush(),
            .tailRoot = {0, 0.04f, -0.13f},
            .decoration = StarArch(),
            .dance = dances::Bounce()};
}
