/*
 * Builds the look of a robot rider, mostly from boxes, struts and lights instead of the shared
 * garments. Head and chest follow one pattern: details first, then `Uncovered` against the main
 * box, then that box itself in the dyed slot. Glow is a running state of the builder, so the calls
 * that switch it must keep their places among the shapes.
 */
#include "content/Palette.h"
#include "content/models/riders/RiderDances.h"
#include "content/models/riders/RiderLook.h"
#include "content/models/riders/RiderParts.h"
#include "content/models/riders/RiderPose.h"

using namespace outfit;
using namespace palette;

namespace {

constexpr Color kShell = Rgb(0xDDE6FA), kSteel = Rgb(0x59659E), kLight = Rgb(0x4FF5E6);

MeshPtr VoltHead() {
    MeshBuilder head;
    // The shell plate ends at 0.23, 2 cm before the helmet's front at 0.21, and the dark screen at
    // 0.236 lies before both.
    head.Cylinder(0.06f, 0.08f, kSteel, {{0, -0.02f, 0}}, 6)
        .BevelBox({0.42f, 0.28f, 0.1f}, 0.04f, kShell, {{0, 0.24f, 0.18f}})
        .Box({0.33f, 0.2f, 0.02f}, kInk, {{0, 0.24f, 0.226f}})
        .Limb({0.12f, 0.42f, 0}, {0.16f, 0.62f, -0.04f}, 0.014f, 0.01f, kSteel, 4);
    for (const float side : kSides) {
        // The previous pass leaves the glow on, so the second ear would shine without this.
        head.Glow(0)
            .Limb({side * 0.22f, 0.24f, 0}, {side * 0.3f, 0.24f, 0}, 0.11f, 0.085f, kShell, 8)
            .Glow(1)
            .Limb({side * 0.29f, 0.24f, 0}, {side * 0.31f, 0.24f, 0}, 0.05f, 0.045f, kLight, 6)
            .Sphere(0.036f, kLight, {{side * 0.08f, 0.265f, 0.236f}, kZero, {0.9f, 1.3f, 0.2f}}, 6);
    }
    // Still glowing from the loop above: mouth and aerial tip are lights too.
    head.Extrude({{-0.05f, 0}, {0.05f, 0}, {0.025f, -0.025f}, {-0.025f, -0.025f}}, 0.01f, kLight, {{0, 0.195f, 0.238f}})
        .Sphere(0.045f, kSun, {{0.16f, 0.64f, -0.04f}}, 6)
        .Glow(0);
    // The slats stand 8 mm out of the helmet's back at -0.21.
    for (const float height : {0.18f, 0.24f, 0.3f}) head.Box({0.22f, 0.025f, 0.02f}, kInk, {{0, height, -0.208f}});
    const Vec3 helmet{0.5f, 0.4f, 0.42f};
    const Placement helmetAt{{0, 0.24f, 0}};
    // The helmet is added after the trimming; put in before, it would be tested against its own
    // cover and lose its faces.
    return Uncovered(head, {InBevelBox(helmet, 0.09f, helmetAt)})
        .Slot(kDyed)
        .BevelBox(helmet, 0.09f, kCloth, helmetAt)
        .Build();
}

MeshPtr VoltTorso() {
    MeshBuilder torso;
    torso.BevelBox({0.3f, 0.13f, 0.22f}, 0.04f, kShell).Cylinder(0.1f, 0.12f, kSteel, {{0, 0.04f, 0}});
    for (const float side : kSides) {
        // The tanks reach from -0.275 to -0.125, so they are sunk 2.5 cm into the chest, whose
        // back is at -0.15.
        torso
            .Lathe({{0.07f, 0}, {0.045f, 0.05f}, {0.075f, 0.08f}, {0.075f, 0.24f}, {0.02f, 0.31f}}, kShell,
                   {{side * 0.085f, 0.1f, -0.2f}})
            .Glow(1)
            .Limb({side * 0.085f, 0.1f, -0.2f}, {side * 0.085f, -0.04f, -0.22f}, 0.052f, 0.004f, kLight, 6)
            .Glow(0);
    }
    torso.Glow(1)
        .Extrude(
            {{0.03f, 0.09f}, {-0.05f, -0.01f}, {-0.005f, -0.01f}, {-0.03f, -0.09f}, {0.05f, 0.02f}, {0.005f, 0.02f}},
            0.02f, kSun, {{0, 0.29f, 0.15f}})
        .Glow(0);
    const Vec3 chest{0.4f, 0.31f, 0.3f};
    const Placement chestAt{{0, 0.29f, 0}};
    return Uncovered(torso, {InBevelBox(chest, 0.07f, chestAt)})
        .Slot(kDyed)
        .BevelBox(chest, 0.07f, kCloth, chestAt)
        .Build();
}

/// A ball joint and the strut that it moves.
MeshBuilder Strut(float length, float joint, Color jointColor, Color color, int slot) {
    MeshBuilder strut;
    // The joint sits at the origin, where the part turns, and is wider than the strut's 0.042, so
    // it hides the strut's start. The slot stays set for whatever a caller adds.
    strut.Slot(slot).Sphere(joint, jointColor).Limb(kZero, {0, 0, length}, 0.042f, 0.042f, color);
    return strut;
}

MeshPtr Gauntlet() {
    // The strut is only 0.1 long because the sleeve from 0.06 to 0.21 hides its end. The fist
    // begins at 0.205, just inside the sleeve.
    MeshBuilder arm = Strut(0.1f, 0.055f, kClothDark, kClothDark, kDyed);
    arm.Limb({0, 0, 0.06f}, {0, 0, 0.21f}, 0.06f, 0.085f, kCloth, 8)
        .BevelBox({0.1f, 0.13f, 0.13f}, 0.03f, kClothDark, {{0, 0, skeleton::kForearm}});
    return arm.Build();
}

MeshPtr Plug() {
    MeshBuilder cable;
    // Runs along -z, as the tail's turns expect, with a kink at -0.18 so that the cable looks
    // slack. Its end at -0.34 is 1 cm inside the plug, and the pins start 5 mm inside it.
    cable.Limb(kZero, {0.03f, 0.02f, -0.18f}, 0.016f, 0.016f, kInk, 4)
        .Limb({0.03f, 0.02f, -0.18f}, {0, 0, -0.34f}, 0.016f, 0.016f, kInk, 4)
        .BevelBox({0.1f, 0.06f, 0.1f}, 0.018f, kSun, {{0, 0, -0.38f}});
    for (const float side : kSides) cable.Box({0.014f, 0.02f, 0.07f}, kSteel, {{side * 0.024f, 0, -0.46f}});
    return cable.Build();
}

}  // namespace

/// The racing robot, with his plug still trailing.
RiderLook VoltLook() {
    // The upper arm is plain and the forearm dyed. The shells on thigh and shin stop short of both
    // ends of the bone, which leaves the ball joints in view.
    return {.color = kViolet,
            .shoulderWidth = 0.24f,
            .torso = VoltTorso(),
            .head = VoltHead(),
            .upperArm = Strut(skeleton::kUpperArm, 0.09f, kShell, kSteel, kPlain).Build(),
            .forearm = Gauntlet(),
            .thigh = Strut(skeleton::kThigh, 0.07f, kSteel, kSteel, kPlain)
                         .Limb({0, 0, 0.06f}, {0, 0, 0.23f}, 0.08f, 0.065f, kShell)
                         .Build(),
            .shin = Strut(skeleton::kShin, 0.068f, kSun, kSteel, kPlain)
                        .Limb({0, 0, 0.07f}, {0, 0, 0.26f}, 0.065f, 0.095f, kShell)
                        .Build(),
            .boot = Boot(kSteel, kLight),
            .tail = Plug(),
            .tailRoot = {0, 0, -0.1f},
            .decoration = Wings(
                {{{0.12f, 0}, {0.3f, 0.3f}, {0.38f, 0.22f}, {0.72f, 0.56f}, {0.42f, 0.04f}, {0.34f, 0.13f}},
                 {{0.12f, -0.06f}, {0.38f, 0}, {0.39f, -0.08f}, {0.68f, -0.08f}, {0.32f, -0.2f}, {0.31f, -0.11f}}}),
            .dance = dances::Clockwork()};
}
