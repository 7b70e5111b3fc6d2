/*
 * Builds the meshes of a rider whose tail is a ponytail on the head, and puts them into a
 * RiderLook with the shared limbs, boots and wings. What is drawn after Slot(kDyed) takes the
 * outfit's colour, so the order of the calls in a mesh function decides what a run can dye.
 */
#include "content/Palette.h"
#include "content/models/riders/RiderDances.h"
#include "content/models/riders/RiderLook.h"
#include "content/models/riders/RiderParts.h"

using namespace outfit;
using namespace palette;

namespace {

constexpr Color kMikaHair = Rgb(0x46307F), kHairTip = Rgb(0xFF7AC0), kTights = Rgb(0x39306B);

MeshPtr MikaHead() {
    const Placement hair{{0, 0.255f, -0.045f}, kZero, {1, 0.94f, 0.96f}};
    // The radius, placement and 10 sides are those of the hair sphere drawn next; both must change
    // together.
    MeshBuilder head = Face(Rgb(0xD99A6C), kMikaHair, {InSphere(0.268f, hair, 10)});
    head.Sphere(0.268f, kMikaHair, hair, 10)
        .Sphere(0.13f, kMikaHair, {{-0.07f, 0.375f, 0.15f}, {-28, 0, 18}, {1.25f, 0.55f, 0.65f}}, 7)
        .Sphere(0.09f, kHairTip, {{0.13f, 0.36f, 0.14f}, {-28, 0, -40}, {1.2f, 0.5f, 0.65f}}, 6);
    for (const float side : kSides) {
        // The slot must be set back to plain here, since the first pass leaves it dyed. The
        // coloured disc stands out from the white pad: 0.305 + 0.07 * 0.6 = 0.347 against 0.255 +
        // 0.11 * 0.6 = 0.321.
        head.Slot(kPlain)
            .Box({0.04f, 0.012f, 0.012f}, kInk, {{side * 0.125f, 0.248f, 0.205f}, {0, side * 30, side * 30}})
            .Sphere(0.11f, kSnow, {{side * 0.255f, 0.21f, 0}, kZero, {0.6f, 1, 1}}, 7)
            .Slot(kDyed)
            .Sphere(0.07f, kCloth, {{side * 0.305f, 0.21f, 0}, kZero, {0.6f, 1, 1}}, 6);
    }
    return head.Torus(0.278f, 0.03f, kCloth, {{0, 0.235f, 0}, kZero, {1, 1, 1.8f}}, 8, 180)
        .Sphere(0.07f, kCloth, {{0, 0.43f, -0.22f}}, 6)
        .Build();
}

MeshPtr MikaTorso() {
    const Placement flattened{.scale = {1, 1, 0.84f}};
    MeshBuilder torso;
    torso.Sphere(0.15f, kTights, {.scale = {1, 0.7f, 0.85f}});
    AddBand(torso, 0.235f, -0.05f, 0.055f, kSnow, flattened);
    AddBand(torso, 0.145f, 0.14f, 0.05f, kSun, flattened);
    AddBand(torso, 0.15f, 0.4f, 0.09f, kSnow);
    for (const float depth : {-0.135f, 0.135f}) {
        torso.Extrude({{0, 0.07f}, {0.055f, 0}, {0, -0.07f}, {-0.055f, 0}}, 0.03f, kSnow, {{0, 0.3f, depth}});
    }
    // The coat comes last because the slot stays dyed from here on; tights, bands and diamonds are
    // drawn before it and keep their own colours.
    return torso.Slot(kDyed)
        .Lathe({{0.22f, -0.01f}, {0.135f, 0.15f}, {0.17f, 0.3f}, {0.165f, 0.38f}, {0.09f, 0.46f}}, kCloth, flattened,
               10)
        .Build();
}

MeshPtr Ponytail() {
    const Placement backwards{.rotation = {-84, 0, 0}, .scale = {0.85f, 1, 1}};
    return MeshBuilder()
        .Lathe({{0.04f, 0}, {0.11f, 0.13f}, {0.115f, 0.26f}, {0.085f, 0.38f}}, kMikaHair, backwards, 7)
        .Lathe({{0.085f, 0.38f}, {0.05f, 0.5f}, {0.004f, 0.62f}}, kHairTip, backwards, 7)
        .Build();
}

}  // namespace

/// The slender carver: earmuffs, a flared coat and a long ponytail.
RiderLook MikaLook() {
    // The tail root is measured from the head joint, as tailOnHead is set. It lies about 0.04 from
    // the centre of the 0.07 knot on the head, so the start of the ponytail is hidden inside it.
    return {
        .color = kTeal,
        .shoulderWidth = 0.175f,
        .torso = MikaTorso(),
        .head = MikaHead(),
        .upperArm = UpperSleeve(0.056f),
        .forearm = SleeveAndMitten(0.056f),
        .thigh = Thigh(0.074f, kTights),
        .shin = Shin(0.072f, kTights, kHairTip),
        .boot = Boot(kSnow, kHairTip),
        .tail = Ponytail(),
        .tailRoot = {0, 0.44f, -0.26f},
        .tailOnHead = true,
        .decoration = Wings({{{0.04f, 0}, {0.2f, 0.3f}, {0.5f, 0.46f}, {0.64f, 0.36f}, {0.56f, 0.1f}, {0.3f, -0.01f}},
                             {{0.04f, -0.02f}, {0.36f, -0.03f}, {0.48f, -0.18f}, {0.4f, -0.34f}, {0.2f, -0.27f}}}),
        .dance = dances::Disco()};
}
