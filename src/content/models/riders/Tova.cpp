/*
 * Builds the look of one rider from the shared outfit parts plus a hat, hair, rucksack and scarf
 * of her own. The head is layered from the inside out, and most layers lose the faces that a later
 * one hides. Hat parts are made upright in their own space and tilted together at the end.
 */
#include "content/Palette.h"
#include "content/models/riders/RiderDances.h"
#include "content/models/riders/RiderLook.h"
#include "content/models/riders/RiderParts.h"

using namespace outfit;
using namespace palette;

namespace {

// The trousers' colour is used for seat, thighs and shins, so that the separate meshes pass for
// one garment.
constexpr Color kTovaHair = Rgb(0x8A4A2B), kTovaTrousers = Rgb(0x2A3870);

MeshPtr TovaHead() {
    const Placement hair{{0, 0.22f, -0.05f}, kZero, {1.04f, 0.9f, 0.9f}}, hat{{0, 0.27f, -0.01f}, {-12, 0, 0}};
    const std::vector<Vec2> crown{{0.252f, 0.06f}, {0.236f, 0.16f}, {0.17f, 0.25f}, {0.06f, 0.3f}};
    // The brim and the crown together, as a solid.
    const Cover underHat =
        InLathe({{0.252f, 0}, {0.252f, 0.06f}, {0.236f, 0.16f}, {0.17f, 0.25f}, {0.06f, 0.3f}}, hat, 10);
    const Cover underHair = InSphere(0.255f, hair, 10);
    MeshBuilder head = Face(Rgb(0xFFD0A6), kTovaHair, {underHair, underHat});
    MeshBuilder locks;
    for (const float side : kSides)
        locks.Sphere(0.075f, kTovaHair, {{side * 0.22f, 0.07f, -0.06f}, {0, 0, side * 25}, {0.9f, 1.3f, 0.9f}}, 6);
    head.Append(Uncovered(MeshBuilder().Sphere(0.255f, kTovaHair, hair, 10), {underHat}))
        .Append(Uncovered(locks, {underHair}));

    MeshBuilder beanie;
    AddBand(beanie, 0.278f, 0, 0.085f, kSnow);
    AddGoggles(beanie, 0.118f, 0.256f, kInk, Rgb(0x6FD8FF));
    // The bobble reaches down to 0.27 and the crown up to 0.3, so its sunken faces can go. The
    // cover has no placement because both are still in the hat's space.
    beanie.Append(Uncovered(MeshBuilder().Sphere(0.08f, kSnow, {{0, 0.35f, 0}}, 7), {InLathe(crown, {}, 12)}))
        .Slot(kDyed)
        .Lathe(crown, kCloth, {}, 12);
    return head.Append(beanie, hat).Build();
}

MeshPtr TovaTorso() {
    MeshBuilder torso = Jacket(0.2f, kTovaTrousers, kSnow);
    AddBand(torso, 0.16f, 0.41f, 0.09f, kSnow);
    // The rucksack's front at -0.135 is sunk into the jacket, whose back reaches about -0.17.
    torso.BevelBox({0.26f, 0.27f, 0.15f}, 0.04f, kSun, {{0, 0.23f, -0.21f}})
        .BevelBox({0.17f, 0.11f, 0.06f}, 0.02f, Rgb(0xF09A13), {{0, 0.19f, -0.29f}});
    // One box right through the body makes a strap's front and back: it ends at 0.1625 on the
    // chest and inside the rucksack behind.
    for (const float side : kSides) torso.Box({0.04f, 0.17f, 0.325f}, kSun, {{side * 0.1f, 0.335f, 0}});
    return torso.Build();
}

MeshPtr Scarf() {
    MeshBuilder scarf;
    for (int stripe = 0; stripe < 5; ++stripe) {
        const auto along = static_cast<float>(stripe);
        // Stripes are 0.095 long but 0.088 apart, so they overlap. The tilt follows the cosine
        // because that is the slope of the sine wave they ride on.
        scarf.Box(
            {0.1f + along * 0.008f, 0.025f, 0.095f}, stripe % 2 ? kTeal : kSnow,
            {{0, 0.018f * std::sin(along * 1.5f), -0.045f - along * 0.088f}, {16 * std::cos(along * 1.5f), 0, 0}});
    }
    return scarf.Build();
}

}  // namespace

/// The all-rounder: bobble hat, scarf and rucksack.
RiderLook TovaLook() {
    return {.color = kCoral,
            .torso = TovaTorso(),
            .head = TovaHead(),
            .upperArm = UpperSleeve(0.072f),
            .forearm = SleeveAndMitten(0.068f),
            .thigh = Thigh(0.098f, kTovaTrousers),
            .shin = Shin(0.095f, kTovaTrousers, kSnow),
            .boot = Boot(kSnow, kSun),
            .tail = Scarf(),
            .tailRoot = {-0.13f, 0.45f, -0.08f},
            .decoration = Wings({{{0.08f, 0}, {0.3f, 0.3f}, {0.66f, 0.46f}, {0.44f, 0.14f}},
                                 {{0.08f, 0}, {0.42f, 0.13f}, {0.7f, 0.1f}, {0.42f, -0.05f}},
                                 {{0.08f, -0.02f}, {0.36f, -0.06f}, {0.54f, -0.2f}, {0.26f, -0.16f}}}),
            .dance = dances::Cheer()};
}
