/*
 * Builds the meshes of obstacles and their warnings from a few shared pieces: striped poles,
 * hatching, spikes, barrels and wheels. Larger models append smaller ones, as Turret starts from
 * Gantry and Tube carries a SpikedBar, so a change to a piece shows in each model that uses it.
 * Glow stays set on a builder until changed; the helpers that draw into a caller's mesh with it
 * switch it back to 0. Signs and hatching face -z, and flat markings are turned by kFaceUp or
 * similar angles to lie on the ground.
 */
#include "content/models/props/HazardModels.h"

#include "content/Palette.h"
#include "content/models/track/Outlines.h"
#include "content/track/TrackMeasures.h"

namespace models {
namespace {

constexpr Color kSteel = Rgb(0x2C3563), kPaleSteel = Rgb(0x8E9CCB), kEdge = Rgb(0xE6EEFF), kWarning = Rgb(0xFF7A14);
constexpr float kWarningGlow = 0.65f;
// Lifts flat markings off the ground; in the same plane the two surfaces would flicker through
// each other.
constexpr float kAboveGround = 0.04f;
constexpr float kPostX = track::kHalfWidth + 0.4f;
constexpr Vec3 kFaceUp{90, 0, 0};
// The point about which the barrel pitches, shared by Cannon and CannonMuzzle so that mesh and
// muzzle point agree.
constexpr Vec3 kTrunnion{0, 0.95f, 0.2f};
constexpr float kBarrelLength = 1.5f;

void AddSpike(MeshBuilder& mesh, Vec3 foot, Vec3 way, float radius) {
    mesh.Glow(kWarningGlow).Limb(foot, foot + way, radius, 0.01f, kWarning, 5).Glow(0);
}

void AddStripedPole(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, int sides = 6) {
    // `| 1` makes the number odd, so the pole starts and ends with a lit stripe: 2 m gives 4,
    // raised to 5. A very short pole still gets one.
    const int stripes = static_cast<int>(Distance(from, to) / 0.45f) | 1;
    // A float counter, because `i / stripes` would be cut to 0 between integers.
    for (float i = 0; i < stripes; ++i) {
        const bool lit = static_cast<int>(i) % 2 == 0;
        mesh.Glow(lit ? kWarningGlow : 0);
        mesh.Limb(Lerp(from, to, i / stripes), Lerp(from, to, (i + 1) / stripes), radius, radius,
                  lit ? kWarning : kSteel, sides);
    }
    mesh.Glow(0);
}

/// Slanting stripes that face -z, about their middle.
MeshBuilder Hatching(float width, float height) {
    const float slant = std::min(height, 0.5f), top = height / 2;
    const int stripes = std::max(static_cast<int>((width - slant) / 0.6f), 1);
    // Half a step is stripe and half is gap, and the gap after the last stripe is left out, hence
    // the 0.5. For 2.5 by 0.4 there are 3 stripes with a step of 0.84, and the last one's upper
    // corner ends exactly at 1.25, the edge.
    const float step = (width - slant) / (stripes - 0.5f);
    MeshBuilder mesh;
    mesh.Glow(kWarningGlow);
    for (int i = 0; i < stripes; ++i) {
        const float left = i * step - width / 2, right = left + step / 2;
        mesh.Polygon({{left, -top}, {right, -top}, {right + slant, top}, {left + slant, top}}, kWarning);
    }
    return mesh;
}

void AddBarrel(MeshBuilder& mesh, Vec3 breech, Vec3 muzzle, float radius, Color color) {
    // Breech and muzzle have to differ, or there is no direction to normalize.
    const Vec3 way = Normalized(muzzle - breech);
    mesh.Sphere(radius * 1.15f, color, {breech}).Limb(breech, muzzle, radius * 1.1f, radius * 0.92f, color, 10);
    mesh.Glow(kWarningGlow).Limb(muzzle - way * 0.25f, muzzle, radius * 1.15f, radius * 1.15f, kWarning, 10).Glow(0);
    // A dark disc that stands 0.02 out from the muzzle, so the solid barrel looks hollow.
    mesh.Limb(muzzle, muzzle + way * 0.02f, radius * 0.8f, radius * 0.8f, Rgb(0x0E1230), 10);
}

void AddWheels(MeshBuilder& mesh, float halfWidth, float radius, float z) {
    for (const float side : {-1.0f, 1.0f}) {
        // The hub is as high as the radius, so the wheel touches y = 0.
        const Vec3 hub{side * halfWidth, radius, z}, out = kRight * side;
        mesh.Limb(hub, hub + out * 0.16f, radius, radius, kPaleSteel, 10);
        mesh.Limb(hub, hub + out * 0.22f, radius * 0.35f, radius * 0.3f, kWarning);
    }
}

}  // namespace

MeshBuilder DangerZone(float width, float length) {
    return MeshBuilder().Append(Hatching(width, length), {kUp * kAboveGround, kFaceUp});
}

MeshBuilder LineOfFire(float length) {
    MeshBuilder mesh;
    mesh.Glow(kWarningGlow);
    // The marks run towards -z: a length of 10 puts them at 2.5, 5.5 and 8.5, and one of 2.5 or
    // less has none.
    for (float z = 2.5f; z < length; z += 3) {
        mesh.Polygon(ChevronOutline(1.1f, 0.55f), kWarning, {{0, kAboveGround, -z}, {90, 180, 0}});
    }
    return mesh;
}

MeshBuilder Slideway(float width) {
    MeshBuilder mesh;
    mesh.BevelBox({width - 0.4f, 0.1f, 0.5f}, 0.04f, kPaleSteel).Box({width - 0.7f, 0.12f, 0.16f}, kSteel);
    for (const float side : {-1.0f, 1.0f}) {
        // `side` also turns the chevrons, so the two point in opposite directions along x.
        mesh.Polygon(ChevronOutline(1.3f, 0.3f), kPaleSteel,
                     {{side * (width / 2 - 0.9f), kAboveGround, -1.6f}, {90, side * 90, 0}});
    }
    return mesh;
}

MeshBuilder WarningSign() {
    MeshBuilder mesh;
    mesh.Extrude(RegularOutline(3, 1), 0.1f, kSteel).Glow(0.9f);
    // The layers step towards -z, from the plate's face at -0.05 to -0.07 and -0.1, so that each
    // shows in front of the one behind.
    mesh.Polygon(RegularOutline(3, 0.78f), kWarning, {{0, 0, -0.07f}});
    mesh.Polygon({{-0.05f, -0.06f}, {0.05f, -0.06f}, {0.09f, 0.38f}, {-0.09f, 0.38f}}, kEdge, {{0, 0, -0.1f}});
    return mesh.Polygon(RegularOutline(6, 0.085f), kEdge, {{0, -0.22f, -0.1f}});
}

MeshBuilder BollardHatch() {
    MeshBuilder mesh;
    mesh.Glow(kWarningGlow).Lathe({{0.8f, 0}, {0.72f, 0.07f}}, kWarning, {}, 10).Glow(0);
    return mesh.Disc(0.6f, kSteel, {{0, 0.08f, 0}});
}

MeshBuilder Bollard() {
    // Leaves 0.25 for the cap, whose top is at kBollardHeight; the lamp is centred there and rises
    // 0.2 above it.
    constexpr float kShaft = kBollardHeight - 0.25f;
    MeshBuilder mesh;
    AddStripedPole(mesh, kZero, kUp * kShaft, 0.44f, 10);
    mesh.Lathe({{0.52f, kShaft}, {0.52f, kShaft + 0.12f}, {0.3f, kBollardHeight}}, kSteel, {}, 10);
    return mesh.Glow(1).Sphere(0.2f, kWarning, {kUp * kBollardHeight}, 6);
}

MeshBuilder GuillotineBlade(float length) {
    MeshBuilder mesh;
    mesh.BevelBox({0.6f, length + 0.3f, 0.3f}, 0.07f, kSteel, {{-0.1f, length / 2 - 0.15f, 0}});
    mesh.Append(Hatching(length - 0.5f, 0.42f), {{-0.1f, length / 2 + 0.15f, -0.16f}, {0, 0, 90}});
    // The outline goes down the back first, then the loop climbs the teeth; this order keeps it
    // from crossing itself.
    std::vector<Vec2> edge{{0.15f, length}, {0.15f, 0.45f}};
    const int teeth = static_cast<int>(length / 0.5f);
    for (float i = 0; i < teeth; ++i) {
        edge.emplace_back(0.5f, Lerp(0.45f, length, i / teeth));
        // Each tooth slants out to its tip over 80% of its pitch and drops back over the rest. A
        // length of 3 gives 6 teeth of 0.425, the first from y = 0.45 to a tip at 0.79.
        edge.emplace_back(0.85f, Lerp(0.45f, length, (i + 0.8f) / teeth));
    }
    return mesh.Glow(0.3f).Extrude(edge, 0.1f, kPaleSteel);
}

MeshBuilder HingePost() {
    MeshBuilder mesh;
    mesh.Lathe({{0.55f, 0}, {0.5f, 0.2f}, {0.34f, 0.3f}, {0.34f, 1.15f}, {0.2f, 1.3f}}, kSteel);
    return mesh.Glow(1).Sphere(0.2f, kWarning, {{0, 1.4f, 0}}, 6);
}

MeshBuilder Gantry(float height) {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kPostX;
        mesh.BevelBox({0.45f, height, 0.45f}, 0.08f, kPaleSteel, {{x, height / 2, 0}});
        AddStripedPole(mesh, {x, 0, 0}, {x, 1.4f, 0}, 0.38f, 8);
        // The brace runs from the post inwards to the beam; subtracting `side * 1.4` turns it
        // towards the middle on both sides.
        mesh.Limb({x, height - 1.4f, 0}, {x - side * 1.4f, height, 0}, 0.12f, 0.12f, kPaleSteel, 4);
    }
    mesh.BevelBox({2 * kPostX + 1, 0.65f, 0.6f}, 0.1f, kSteel, {kUp * height});
    return mesh.Append(Hatching(2 * kPostX, 0.36f), {{0, height, -0.31f}});
}

MeshBuilder PendulumArm(float length) {
    MeshBuilder mesh;
    mesh.Limb({0, 0, -0.42f}, {0, 0, 0.42f}, 0.4f, 0.4f, kPaleSteel, 8);
    mesh.Limb(kZero, kDown * length, 0.09f, 0.09f, kSteel).Cone(0.3f, 0.6f, kPaleSteel, {kDown * (length - 0.6f)});
    return mesh.Append(SpikedBall(0.85f, kSteel), {kDown * length});
}

MeshBuilder SpikedBar(float from, float to) {
    MeshBuilder mesh;
    AddStripedPole(mesh, kRight * from, kRight * to, 0.24f, 8);
    for (const float x : {from, to}) {
        // An end at 0 is where the bar is mounted and gets no ball, so SpikedBar(0, arm) has one
        // only at the far end.
        if (x != 0) mesh.Append(SpikedBall(0.48f, kSteel), {kRight * x});
    }
    return mesh;
}

MeshBuilder SpikedWheel(float radius) {
    constexpr int kTeeth = 10;
    const float rim = radius * 0.72f;
    MeshBuilder mesh;
    mesh.Lathe({{rim * 0.8f, -0.3f}, {rim, -0.15f}, {rim, 0.15f}, {rim * 0.8f, 0.3f}}, kSteel, {kZero, kFaceUp},
               kTeeth);
    // The star is 0.66 thick and the wheel 0.6, so it stands out by 0.03 on both faces.
    mesh.Glow(kWarningGlow).Extrude(StarOutline(rim * 0.62f), 0.66f, kWarning).Glow(0);
    for (int i = 0; i < kTeeth; ++i) {
        const Vec3 out = Euler(0, 0, 360.0f * i / kTeeth) * kUp;
        AddSpike(mesh, out * rim * 0.92f, out * (radius - rim * 0.85f), 0.17f);
    }
    return mesh;
}

MeshBuilder Weight(Vec3 size, float rod) {
    MeshBuilder mesh;
    mesh.BevelBox(size, 0.12f, kSteel, {kUp * (size.y / 2)});
    mesh.Append(Hatching(size.x - 0.3f, 0.34f), {{0, size.y - 0.35f, -size.z / 2 - 0.01f}});
    const int spikes = static_cast<int>(size.x / 0.6f);
    for (int i = 0; i < spikes; ++i) {
        // Centres the row: a width of 1.3 gives 2 spikes, at -0.3 and 0.3, on the face towards -z.
        AddSpike(mesh, {(i - (spikes - 1) / 2.0f) * 0.6f, size.y * 0.35f, -size.z / 2}, kBack * 0.45f, 0.2f);
    }
    if (rod > 0) mesh.Cylinder(0.2f, rod, kPaleSteel, {kUp * size.y});
    return mesh;
}

MeshBuilder Tube(float radius, float arm, Color trim) {
    constexpr int kStaves = 16;
    MeshBuilder mesh;
    for (int i = 0; i < kStaves; ++i) {
        const Placement at{kZero, {0, 0, 360.0f * i / kStaves}, {1, 1, 2.6f}};
        // Each stave covers 22.5 degrees of the ring. Their number has to stay even, or two of one
        // colour would meet where the ring closes.
        mesh.Torus(radius, 0.28f, i % 2 ? palette::kSnow : trim, at, 2, 360.0f / kStaves);
    }
    mesh.BevelBox({1.2f, 0.9f, 1.7f}, 0.15f, kSteel, {kUp * radius});
    // The turn by -90 degrees points the bar's +x downwards, so the arm hangs from the block at
    // the top of the ring.
    return mesh.Append(SpikedBar(0, arm), {kUp * radius, {0, 0, -90}});
}

MeshBuilder Cart() {
    MeshBuilder mesh;
    // Raised by 0.25, with a rod length of 0 so that Weight leaves the rod out.
    mesh.Append(Weight({1.3f, 1, 1.7f}, 0), {kUp * 0.25f});
    for (const float z : {-0.5f, 0.5f}) AddWheels(mesh, 0.62f, 0.32f, z);
    mesh.Append(SpikedBall(0.5f, kPaleSteel), {{0, 1.4f, 0.1f}});
    return mesh;
}

MeshBuilder SpikedBall(float radius, Color color) {
    constexpr float kGolden = 1.618f;
    MeshBuilder mesh;
    mesh.Sphere(radius * 0.82f, color, {}, 10);
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-kGolden, kGolden}) {
            // The loops give 2 * 2 * 3 = 12 directions, the corners of an icosahedron, which
            // spreads the spikes evenly.
            for (const Vec3 corner : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)}) {
                const Vec3 out = Normalized(corner) * radius;
                // A spike starts at 0.72 of the radius, inside the ball of 0.82, and ends at 1.2:
                // a ball of radius 0.5 reaches out to 0.6.
                AddSpike(mesh, out * 0.72f, out * 0.48f, radius * 0.24f);
            }
        }
    }
    return mesh;
}

Vec3 CannonMuzzle(float pitch) {
    // At pitch 0 the muzzle is at (0, 0.95, -1.3), and a positive pitch raises it.
    return kTrunnion + Euler(pitch, 0, 0) * kBack * kBarrelLength;
}

MeshBuilder Cannon(float pitch, Color barrel) {
    MeshBuilder mesh;
    mesh.BevelBox({1.15f, 0.55f, 1.5f}, 0.1f, kSteel, {{0, 0.4f, 0.2f}});
    mesh.Append(Hatching(1, 0.26f), {{0, 0.36f, -0.56f}});
    AddWheels(mesh, 0.6f, 0.52f, 0.25f);
    AddBarrel(mesh, kTrunnion, CannonMuzzle(pitch), 0.5f, barrel);
    return mesh;
}

MeshBuilder Turret(float height, float spread) {
    MeshBuilder mesh = Gantry(height);
    for (const float x : {-spread, 0.0f, spread}) {
        // The muzzles lie 0.4 lower than the breeches, so the three barrels point slightly down
        // towards -z.
        AddBarrel(mesh, {x, height + 0.5f, 0.2f}, {x, height + 0.1f, -1.5f}, 0.66f, kSteel);
    }
    return mesh;
}

MeshBuilder Perch(float height) {
    MeshBuilder mesh;
    mesh.BevelBox({1.9f, 0.2f, 1.6f}, 0.06f, kSteel, {{0, height - 0.1f, 0}, {0, 0, -14}});
    // The poles start 1 below the origin, so they still reach the ground where it falls away a
    // little.
    for (const float z : {-0.6f, 0.6f}) AddStripedPole(mesh, {0.2f, -1, z}, {0.2f, height - 0.2f, z}, 0.15f);
    return mesh;
}

}  // namespace models
