/*
 * Builds a glider and a rocket as inactive children of a rider's body, for the caller to show.
 * Both are laid out about a hub: Handles works out the struts from there to the hands of the
 * hanging pose, and AddFolded puts the child at that same hub, so the opening animation scales the
 * craft about it. The meshes are made on the first call and shared by later ones.
 */
#include "content/models/riders/Aircraft.h"

#include "content/Palette.h"
#include "content/models/riders/RiderMotion.h"
#include "content/models/riders/RiderParts.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

using namespace palette;
using outfit::kSides;

namespace {

constexpr Color kMetal = Rgb(0x59659E);
constexpr Vec3 kGliderHub{0, 2.05f, 0.4f}, kRocketHub{0, 2.6f, 0.8f};

/// Struts from either side of a hub down to the hands, in the hub's space.
MeshBuilder Handles(Vec3 hub, float hubWidth) {
    // The grip comes from the pose, so a change to HangingPose moves the handles with it. The
    // right hand alone is located; the left is its mirror in x.
    const RiderPose hanging = HangingPose();
    const Vec3 hand = hanging.Locate(hanging.rightHand) - hub;
    MeshBuilder handles;
    for (const float side : kSides) {
        const Vec3 grip{side * hand.x, hand.y, hand.z};
        handles.Limb({side * hubWidth, 0, 0}, grip, 0.022f, 0.022f, kMetal, 5)
            .Limb(grip - kUp * 0.13f, grip + kUp * 0.13f, 0.034f, 0.034f, kSun);
    }
    return handles;
}

MeshPtr Sail() {
    const Vec3 nose{0, 0.5f, 0.95f};
    // From the middle out to the wing tip: five points bound four panels, and the spar below runs
    // to hem[4], so the tip must stay last.
    const Vec3 hem[] = {
        {0, 0.02f, -0.4f}, {0.44f, 0.12f, -0.26f}, {0.9f, 0.1f, -0.3f}, {1.36f, 0.1f, -0.26f}, {1.72f, 0.24f, -0.02f}};
    const Color panels[] = {kCoral, kSun, kSnow, kTeal};
    MeshBuilder sail = Handles(kGliderHub, 0);
    for (const float side : kSides) {
        const Vec3 mirror{side, 1, 1};
        for (size_t i = 0; i < std::size(panels); ++i) {
            // Drawn in both windings so that the sail shows from above and below. This also covers
            // the mirrored side, where the negative x reverses the winding.
            sail.Glow(0.3f)
                .Triangle(nose, hem[i] * mirror, hem[i + 1] * mirror, panels[i])
                .Triangle(nose, hem[i + 1] * mirror, hem[i] * mirror, panels[i]);
        }
        sail.Glow(0).Limb(nose, hem[4] * mirror, 0.035f, 0.022f, kInk, 5).Sphere(0.055f, kCoral, {hem[4] * mirror}, 6);
    }
    return sail.Limb(nose, hem[0], 0.03f, 0.022f, kInk, 5)
        .Limb(kZero, kUp * 0.16f, 0.03f, 0.03f, kMetal, 5)
        .Extrude({{0, 0}, {0.45f, -0.05f}, {0.55f, 0.3f}, {0.4f, 0.3f}}, 0.025f, kViolet,
                 {{0, 0.1f, 0.05f}, {0, 90, 0}})
        .Build();
}

MeshPtr Hull() {
    MeshBuilder hull;
    hull.Lathe({{0.2f, -0.88f}, {0.14f, -0.7f}}, kMetal, {}, 10)
        .Lathe({{0.19f, -0.72f}, {0.28f, -0.38f}, {0.31f, -0.1f}}, kSnow, {}, 10)
        .Lathe({{0.32f, -0.1f}, {0.32f, 0.1f}}, kViolet, {}, 10)
        .Lathe({{0.31f, 0.1f}, {0.29f, 0.36f}, {0.24f, 0.58f}}, kSnow, {}, 10)
        .Lathe({{0.25f, 0.58f}, {0.15f, 0.84f}, {0.01f, 1.04f}}, kCoral, {}, 10);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        hull.Extrude({{0.26f, -0.25f}, {0.52f, -0.58f}, {0.52f, -0.92f}, {0.18f, -0.68f}}, 0.05f, kCoral,
                     {.rotation = {0, yaw + 45, 0}})
            .Sphere(0.1f, Rgb(0x58C4FF), {Euler(0, yaw, 0) * Vec3{0, 0.33f, 0.27f}, {0, yaw, 0}, {1, 1, 0.45f}}, 7);
    }
    return hull.Build();
}

MeshPtr Flame() {
    // Reaches from y 0 down to -0.72, so that scaling in y stretches the tail and leaves the mouth
    // at the nozzle.
    return MeshBuilder()
        .Glow(1)
        .Lathe({{0.005f, -0.72f}, {0.12f, -0.42f}}, kCoral, {}, 7)
        .Lathe({{0.12f, -0.42f}, {0.2f, -0.22f}}, Rgb(0xFF8F3D), {}, 7)
        .Lathe({{0.2f, -0.22f}, {0.15f, 0}}, Rgb(0xFFE066), {}, 7)
        .Build();
}

void AddSmoke(SceneObject& nozzle) {
    auto& smoke = nozzle.Add<ParticleSystem>();
    smoke.look = ParticleSystem::Look::Disc;
    smoke.palette = {kSnow, kSun, Rgb(0xFF8F3D)};
    smoke.rate = 70;
    smoke.radius = 0.15f;
    smoke.speed = {1, 4};
    smoke.lifetime = {0.07f, 0.12f};  // gone before the camera reaches it
    smoke.size = {0.12f, 0.24f};
}

/// An inactive child that springs open whenever it is shown.
SceneObject& AddFolded(SceneObject& body, std::string name, Vec3 hub, MeshPtr mesh) {
    SceneObject& craft = body.AddChild(std::move(name), {hub});
    craft.SetActive(false);
    craft.Add<MeshRenderer>(std::move(mesh));
    // Grows from a fifth to full size in 0.3 s; OutBack overshoots a little before it settles.
    craft.Add<Animator>(AnimationClip{.length = 0.3f}.UniformScale("", {{0, 0.2f}, {0.3f, 1, Easing::OutBack}}));
    return craft;
}

}  // namespace

SceneObject& AddGlider(SceneObject& body) {
    static const MeshPtr sail = Sail();
    return AddFolded(body, "Glider", kGliderHub, sail);
}

SceneObject& AddRocket(SceneObject& body) {
    // 0.32 is the hull's greatest radius, so the struts start at its flanks, and the tilt about x
    // leaves those two points where they are.
    static const MeshPtr yoke = Handles(kRocketHub, 0.32f).Build(), hull = Hull(), flame = Flame();
    SceneObject& rocket = AddFolded(body, "Rocket", kRocketHub, yoke);
    // The camera looks along the flight: a rocket that lay exactly on it would show only its nozzle.
    SceneObject& spinning = rocket.AddChild("body", {.rotation = {58, 0, 0}});
    // Hull, flame and smoke lean with this child. The yoke stays on the parent, or the handles
    // would leave the hands.
    spinning.Add<MeshRenderer>(hull);
    SceneObject& exhaust = spinning.AddChild("Flame", {{0, -0.86f, 0}});
    exhaust.Add<MeshRenderer>(flame);
    AddSmoke(spinning.AddChild("Smoke", {{0, -1.3f, 0}}));
    // Flickers about the nozzle. The smoke is a sibling of the flame, so this scaling does not
    // reach it.
    exhaust.Add<Animator>(AnimationClip{.length = 0.14f, .loop = true}.Scale(
        "", {{0, kOne}, {0.07f, {0.85f, 1.35f, 0.85f}}, {0.14f, kOne}}));
    return rocket;
}
