/*
 * Builds props out of simple shapes and returns them as unbuilt MeshBuilders, so that a caller can
 * still append to them, place them or build them. Glow and Slot hold for the shapes that follow
 * until they are set again, so the order of calls decides how a shape looks. Painted details lie
 * slightly proud of what they decorate, which keeps two surfaces out of one plane.
 */
#include "content/models/props/ToyModels.h"

#include "content/Palette.h"
#include "content/models/track/BlockModels.h"
#include "content/models/track/Outlines.h"

namespace models {

using namespace palette;

MeshBuilder Carton(float size) {
    MeshBuilder mesh;
    // The tape is 0.02 taller and deeper than the carton, so it shows by 0.01 at the top, bottom,
    // front and back.
    mesh.BevelBox(Vec3(size), 0.04f, Rgb(0xDDA869)).Box({size * 0.22f, size + 0.02f, size + 0.02f}, Rgb(0xF8E3B9));
    return mesh.Box({size * 0.2f, size * 0.14f, size + 0.02f}, kSnow, {{size * 0.3f, -size * 0.25f, 0}});
}

MeshBuilder RottenPlank(float width, float length) {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // The halves leave a crack of 0.06 down the middle, and the roll of side * 5 degrees lifts
        // their outer edges, so the board sags towards the crack.
        mesh.BevelBox({width / 2 - 0.06f, 0.16f, length}, 0.04f, side < 0 ? Rgb(0x8F6547) : Rgb(0x7C573F),
                      {{side * width / 4, -0.14f, 0}, {0, side * 4, side * 5}});
    }
    return mesh;
}

MeshBuilder Amphora() {
    constexpr Color kClay = Rgb(0xD98B5F);
    MeshBuilder mesh;
    mesh.Lathe({{0.24f, 0}, {0.2f, 0.1f}, {0.44f, 0.5f}, {0.46f, 0.76f}, {0.18f, 1.02f}, {0.28f, 1.22f}}, kClay, {},
               10);
    mesh.Lathe({{0.455f, 0.55f}, {0.472f, 0.72f}}, Rgb(0xFBE9CF), {}, 10).Disc(0.2f, kInk, {{0, 1.23f, 0}});
    for (const float side : {-1.0f, 1.0f}) mesh.Torus(0.16f, 0.04f, kClay, {{side * 0.33f, 1, 0}}, 7);
    return mesh;
}

MeshBuilder Snowman() {
    constexpr Color kPacked = Rgb(0xE9F2FF), kTwig = Rgb(0x7C573F);
    MeshBuilder mesh;
    mesh.Sphere(0.55f, kPacked, {{0, 0.45f, 0}}).Sphere(0.41f, kPacked, {{0, 1.1f, 0}});
    mesh.Sphere(0.3f, kPacked, {{0, 1.65f, 0}}).Torus(0.27f, 0.08f, kTeal, {{0, 1.42f, 0}, {90, 0, 0}}, 8);
    mesh.Lathe({{0.36f, 1.86f}, {0.36f, 1.9f}, {0.21f, 1.91f}, {0.23f, 2.2f}}, kInk);
    mesh.Limb({0, 1.64f, -0.25f}, {0, 1.62f, -0.6f}, 0.06f, 0.01f, Rgb(0xFFA31F), 5);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Sphere(0.045f, kInk, {{side * 0.11f, 1.74f, -0.25f}}, 5);
        mesh.Sphere(0.055f, kInk, {{0, 1.1f + side * 0.1f, -0.38f}}, 5);
        mesh.Limb({side * 0.35f, 1.15f, 0}, {side * 0.85f, 1.5f, 0}, 0.04f, 0.025f, kTwig, 4);
    }
    return mesh;
}

MeshBuilder Trampoline(float width, float length) {
    // The mat is modelled with a radius of 1 and then stretched: a length of 4 scales z by 2 and
    // shifts it by 2, so it runs from z 0 to 4.
    const Placement oval{{0, 0, length / 2}, kZero, {width / 2, 1, length / 2}};
    MeshBuilder round;
    round.Glow(0.3f).Lathe({{1, 0}, {0.98f, 0.14f}, {0.9f, 0.18f}}, kTeal, {}, 16).Glow(0.6f);
    for (int ring = 0; ring < 4; ++ring) {
        // Radii of 0.84, 0.63, 0.42 and 0.21; each disc lies 0.01 above the last, or they would
        // fight for one plane.
        round.Disc(0.84f - ring * 0.21f, ring % 2 ? kSnow : kViolet, {{0, 0.19f + ring * 0.01f, 0}}, 16);
    }
    return MeshBuilder().Append(round, oval);
}

MeshBuilder WindArch(float width) {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // The chevrons of the first side leave the glow at 0.8, so the second pole has to reset
        // it.
        mesh.Glow(0).Cylinder(0.05f, 2.1f, kSnow, {{side * width / 2, 0, 0.1f}}, 5).Glow(0.8f);
        for (int i = 0; i < 3; ++i) {
            mesh.Polygon(ChevronOutline(0.6f, 0.3f), kTeal, {{side * width / 4, 0.04f, i * 1.0f}, {90, 0, 0}});
        }
    }
    return mesh;
}

MeshBuilder Pinwheel() {
    MeshBuilder mesh;
    mesh.Glow(0.4f).Sphere(0.09f, kSun, {}, 6);
    for (int vane = 0; vane < 4; ++vane) {
        mesh.Extrude({{0, 0}, {0, 0.62f}, {0.32f, 0.3f}}, 0.03f, vane % 2 ? kSnow : kTeal, {kZero, {0, 0, vane * 90}});
    }
    return mesh;
}

MeshBuilder HotAirBalloon() {
    constexpr int kGores = 12;
    MeshBuilder mesh;
    mesh.Glow(0.25f).Lathe({{0.5f, 1.9f}, {1.7f, 3.3f}, {2.3f, 4.7f}, {2, 6}, {1.1f, 6.8f}, {0.01f, 7}}, kSnow, {},
                           kGores);
    mesh.Paint([](Vec3 center, Vec3, Color color) {
        // The angle is brought to 0..2 and then to a gore number: 40 degrees gives 1.22 * 6 = 7.3,
        // so gore 7, which is odd and coral.
        return static_cast<int>((std::atan2(center.x, center.z) / kPi + 1) * kGores / 2) % 2 ? kCoral : color;
    });
    mesh.Glow(0).BevelBox({0.9f, 0.7f, 0.9f}, 0.08f, Rgb(0xB57B45), {{0, 0.35f, 0}});
    for (const float x : {-0.38f, 0.38f}) mesh.Limb({x, 0.7f, 0}, {x * 1.2f, 2, 0}, 0.03f, 0.03f, kInk, 4);
    return mesh;
}

MeshBuilder Totem(int colorId) {
    MeshBuilder mesh;
    for (int tier = 0; tier < 2; ++tier) {
        mesh.Append(Block(colorId), {{0, 0.8f + tier * 1.05f, 0}, kZero, Vec3(0.78f - tier * 0.14f)});
    }
    // The blocks above stay in slot 0 for the block's colour; the shapes from here on are plain.
    mesh.Slot(1).BevelBox({1.5f, 0.25f, 1.5f}, 0.07f, kSnow, {{0, 0.12f, 0}});
    return mesh.Cone(0.62f, 0.55f, kSnow, {{0, 2.33f, 0}, {0, 45, 0}}, 4);
}

MeshBuilder Barrel(int colorId) {
    MeshBuilder mesh;
    mesh.Glow(0.15f).Lathe({{0.55f, 0}, {0.72f, 0.45f}, {0.72f, 1.05f}, {0.55f, 1.5f}}, kWhite, {}, 10).Slot(1);
    mesh.Lathe({{0.64f, 0.16f}, {0.69f, 0.29f}}, kSnow, {}, 10).Lathe({{0.69f, 1.21f}, {0.64f, 1.34f}}, kSnow, {}, 10);
    return mesh.Glow(0.8f).Polygon(ColorMark(colorId, 0.28f), kSnow, {{0, 0.76f, -0.73f}});
}

}  // namespace models
