/*
 * Models one rider and gathers his parts into a RiderLook: shared helpers supply the limbs and the
 * bases of face and jacket, and the code here adds the head, torso, mug and antlers that are his
 * own. He faces +z, so what he carries on his back has a negative z.
 */
#include "content/Palette.h"
#include "content/models/riders/RiderDances.h"
#include "content/models/riders/RiderLook.h"
#include "content/models/riders/RiderParts.h"

using namespace outfit;
using namespace palette;

namespace {

constexpr Color kBeard = Rgb(0xC2622B), kFleece = Rgb(0xFFEBCB), kLeather = Rgb(0x7A4630),
                kBrunoTrousers = Rgb(0x3F4A66);

MeshPtr BrunoHead() {
    // Face gets these volumes, and the shapes below are drawn from the same values, so keep the
    // two in step, the band's 0.275, 0.1 and 0.22 included.
    const Placement beard{{0, 0.01f, 0.12f}, kZero, {1.1f, 0.85f, 0.75f}},
        band{{0, 0, -0.08f}, kZero, {0.94f, 1, 0.8f}}, hat{{0, 0, -0.02f}};
    const std::vector<Vec2> crown{{0.268f, 0.3f}, {0.258f, 0.41f}, {0.19f, 0.5f}, {0.06f, 0.54f}};
    MeshBuilder head =
        Face(Rgb(0xFFC49E), kBeard,
             {InSphere(0.2f, beard), InLathe(BandProfile(0.275f, 0.1f, 0.22f), band, 10), InLathe(crown, hat, 10)});
    head.Sphere(0.2f, kBeard, beard)
        .Sphere(0.048f, Rgb(0xFF9A85), {{0, 0.175f, 0.25f}}, 6)
        .BevelBox({0.34f, 0.12f, 0.08f}, 0.03f, kFleece, {{0, 0.385f, 0.215f}, {-14, 0, 0}});
    for (const float side : kSides) {
        head.Limb({side * 0.01f, 0.135f, 0.255f}, {side * 0.15f, 0.1f, 0.235f}, 0.042f, 0.014f, Rgb(0xE07F3A), 5)
            .BevelBox({0.08f, 0.27f, 0.19f}, 0.035f, kFleece, {{side * 0.26f, 0.19f, -0.01f}, {0, 0, side * 10}});
    }
    AddBand(head, 0.275f, 0.1f, 0.22f, kFleece, band);
    // The slot holds for what follows, so the crown comes last; the beard and fleece added before
    // it are not dyed with it.
    head.Slot(kDyed).Lathe(crown, kCloth, hat, 10);
    // Shrinks the finished head about its origin, so the sizes above are larger than what shows:
    // the crown's top at 0.54 ends up at 0.486.
    return MeshBuilder().Append(head, {.scale = kOne * 0.9f}).Build();
}

MeshPtr BrunoTorso() {
    MeshBuilder torso = Jacket(0.29f, kBrunoTrousers, kLeather);
    AddBand(torso, 0.23f, 0.39f, 0.11f, kFleece, {.scale = {1, 1, 0.88f}});
    torso.Box({0.1f, 0.075f, 0.03f}, kSun, {{0, 0.05f, 0.25f}})
        .Limb({-0.25f, 0.2f, -0.31f}, {0.25f, 0.2f, -0.31f}, 0.095f, 0.095f, Rgb(0x3F9E62), 8);
    for (const float side : kSides) {
        // The straps have a radius of 0.104 round a roll of 0.095, so they stand out by 0.009.
        torso.Limb({side * 0.11f, 0.2f, -0.31f}, {side * 0.15f, 0.2f, -0.31f}, 0.104f, 0.104f, kLeather, 8)
            .Box({0.05f, 0.33f, 0.465f}, kLeather, {{side * 0.13f, 0.235f, 0}});
    }
    return torso.Build();
}

MeshPtr Mug() {
    // Runs from the origin towards -z. The tailRoot below puts that origin at z -0.4, just at the
    // back of the bedroll, which ends at -0.405.
    return MeshBuilder()
        .Limb(kZero, {0, 0, -0.1f}, 0.01f, 0.01f, kLeather, 4)
        .Torus(0.035f, 0.012f, kSnow, {{0, 0, -0.12f}, {0, 90, 0}}, 6)
        .Cylinder(0.055f, 0.11f, kCoral, {{0, -0.055f, -0.19f}})
        .Build();
}

MeshPtr Antlers() {
    MeshBuilder antlers;
    antlers.Glow(0.8f);
    for (const float side : kSides) {
        // Tapers to 55% at the tip. The later prongs start within the thickness of the first, so
        // no gaps show at the forks.
        const auto prong = [&](Vec2 from, Vec2 to, float radius) {
            antlers.Limb({side * from.x, from.y, 0}, {side * to.x, to.y, 0}, radius, radius * 0.55f, kCloth, 5);
        };
        prong({0.1f, 0.05f}, {0.52f, 0.36f}, 0.06f);
        prong({0.51f, 0.35f}, {0.66f, 0.74f}, 0.038f);
        prong({0.36f, 0.25f}, {0.38f, 0.62f}, 0.036f);
        prong({0.5f, 0.35f}, {0.78f, 0.44f}, 0.034f);
    }
    return antlers.Build();
}

}  // namespace

/// The big woodsman: beard, trapper's hat and bedroll.
RiderLook BrunoLook() {
    // The meshes are built afresh on each call, so the result is worth keeping.
    return {.color = Rgb(0x3F8CF5),
            .size = 1.08f,
            .shoulderWidth = 0.28f,
            .torso = BrunoTorso(),
            .head = BrunoHead(),
            .upperArm = UpperSleeve(0.1f),
            .forearm = SleeveAndMitten(0.088f),
            .thigh = Thigh(0.122f, kBrunoTrousers),
            .shin = Shin(0.11f, kBrunoTrousers, kFleece),
            .boot = Boot(kLeather, kSun),
            .tail = Mug(),
            .tailRoot = {0.13f, 0.17f, -0.4f},
            .decoration = Antlers(),
            .dance = dances::Stomp()};
}
