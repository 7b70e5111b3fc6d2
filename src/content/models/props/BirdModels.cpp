/*
 * Assembles birds and their loads from simple solids in a MeshBuilder, one mesh for each part that
 * moves separately. Glow works like a pen setting: it holds for the shapes that follow until it is
 * set again, so moving a line can change how a shape is lit. Paired parts take `side` and mirror
 * their x positions with it.
 */
#include "content/models/props/BirdModels.h"

#include "content/Palette.h"
#include "content/models/track/ItemModels.h"

namespace models {
namespace {

constexpr Color kBeak = Rgb(0xFFA31F), kPlumage = Rgb(0x8A5432), kPinion = Rgb(0x5C3727);

}  // namespace

MeshBuilder PenguinBody() {
    using namespace palette;
    MeshBuilder mesh;
    mesh.Lathe({{0.22f, 0.06f}, {0.42f, 0.22f}, {0.47f, 0.48f}, {0.39f, 0.78f}, {0.28f, 0.96f}}, kInk, {}, 10);
    mesh.Sphere(0.33f, kInk, {{0, 1.1f, 0.02f}}, 10).Limb({0, 0.26f, -0.3f}, {0, 0.14f, -0.66f}, 0.17f, 0.02f, kInk, 5);
    mesh.Glow(0.35f).Sphere(0.36f, kSnow, {{0, 0.48f, 0.17f}, kZero, {1, 1.12f, 0.98f}}, 10);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Glow(0.6f).Sphere(0.09f, kSnow, {{side * 0.125f, 1.19f, 0.27f}});
        // The pupil reaches z = 0.385 and the white only 0.36, so it shows in front. Glow returns
        // to 0 to keep it dark.
        mesh.Glow(0).Sphere(0.045f, kInk, {{side * 0.12f, 1.19f, 0.34f}}, 6);
    }
    mesh.Glow(0.3f).Limb({0, 1.07f, 0.28f}, {0, 1.04f, 0.55f}, 0.1f, 0.01f, kBeak, 5);
    mesh.Torus(0.3f, 0.085f, kCoral, {{0, 0.9f, 0}, {90, 0, 0}}, 10);
    mesh.BevelBox({0.17f, 0.42f, 0.06f}, 0.02f, kCoral, {{0.13f, 0.74f, -0.47f}, {32, 0, 14}});
    return mesh.BevelBox({0.17f, 0.32f, 0.06f}, 0.02f, kCoral, {{-0.05f, 0.8f, -0.47f}, {48, 0, -16}});
}

MeshBuilder PenguinFlipper(float side) {
    // The centre hangs 0.25 below the shoulder and the half height is 0.315, so the flipper
    // reaches a little above its pivot and overlaps the body there.
    return MeshBuilder().Sphere(0.3f, palette::kInk, {{side * 0.03f, -0.25f, 0}, kZero, {0.28f, 1.05f, 0.55f}});
}

MeshBuilder PenguinFoot() {
    return MeshBuilder().Glow(0.3f).Sphere(0.15f, kBeak, {{0, 0.04f, 0.1f}, kZero, {0.9f, 0.4f, 1.6f}}, 6);
}

MeshBuilder EagleBody() {
    MeshBuilder mesh;
    mesh.Sphere(0.36f, kPlumage, {kZero, kZero, {1, 0.9f, 2.2f}}).Glow(0.3f);
    mesh.Sphere(0.27f, palette::kSnow, {{0, 0.14f, 0.8f}, kZero, {1, 1, 1.3f}});
    mesh.Limb({0, 0.14f, 1.08f}, {0, 0.02f, 1.42f}, 0.12f, 0.01f, kBeak, 5);
    // The outline runs down to -0.88; the turn by 80 degrees lays it almost flat, so the tail
    // points backwards.
    mesh.Extrude({{-0.16f, 0}, {-0.5f, -0.7f}, {0, -0.88f}, {0.5f, -0.7f}, {0.16f, 0}}, 0.07f, palette::kSnow,
                 {{0, 0.02f, -0.6f}, {80, 0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Sphere(0.045f, palette::kInk, {{side * 0.21f, 0.24f, 0.95f}}, 5);
        mesh.Limb({side * 0.16f, -0.2f, -0.15f}, {side * 0.2f, -0.68f, 0.05f}, 0.09f, 0.05f, kBeak, 5);
    }
    return mesh;
}

MeshBuilder EagleWing(float side) {
    MeshBuilder mesh;
    mesh.Sphere(0.5f, kPlumage, {{side * 0.65f, 0, 0.12f}, kZero, {1.7f, 0.2f, 0.8f}});
    for (int i = 0; i < 6; ++i) {
        const Vec3 root{side * (0.3f + i * 0.2f), 0, 0.05f + i * 0.03f};
        // The feathers open from 8 degrees off straight back for the first to 88 degrees, nearly
        // straight out, for the last. `side` flips the angle as well as the root, so the wings
        // mirror each other.
        const Quat fan = Euler(0, -side * (8 + i * 16), 0);
        // A feather is a flattened sphere about its middle, so it is moved 0.45 along its own
        // direction from the root. Its half length is 0.5 or more, which keeps it overlapping the
        // wing.
        mesh.Sphere(0.5f, kPinion, {root + fan * kBack * 0.45f, EulerAngles(fan), {0.3f, 0.1f, 1 + i * 0.08f}}, 6);
    }
    return mesh;
}

MeshBuilder Jewel() {
    MeshBuilder mesh;
    mesh.Glow(0.45f).Lathe({{0.01f, -0.45f}, {0.46f, 0.1f}, {0.28f, 0.34f}}, Rgb(0xB04DFF), {}, 6);
    // Blends towards the pale tone by how far a face looks up: 80% on a level top, nothing on an
    // upright side.
    return mesh.Paint([](Vec3, Vec3 normal, Color color) { return Lerp(color, Rgb(0xF3C4FF), normal.y * 0.8f); });
}

MeshBuilder CoinSack() {
    const MeshBuilder coin = Coin(Rgb(0xFFB41F), Rgb(0xFFDE66));
    MeshBuilder mesh;
    mesh.Glow(0.25f).Lathe({{0.2f, -0.42f}, {0.42f, -0.26f}, {0.42f, 0}, {0.16f, 0.27f}, {0.29f, 0.44f}},
                           Rgb(0xD99A55));
    mesh.Torus(0.18f, 0.05f, palette::kCoral, {{0, 0.26f, 0}, {90, 0, 0}}, 8);
    // The sack is 0.42 wide at this height, so coins at 0.41 sit half sunk in its front and back.
    for (const float side : {-1.0f, 1.0f}) mesh.Append(coin, {{0, -0.11f, side * 0.41f}, kZero, Vec3(0.55f)});
    return mesh.Append(coin, {{0.04f, 0.5f, 0}, {0, 20, 0}, Vec3(0.5f)});
}

}  // namespace models
