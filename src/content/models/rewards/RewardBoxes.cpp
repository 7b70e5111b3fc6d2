/*
 * Builds the reward chest of a given type as a Template, made on first request and kept from then
 * on. A row of the look table drives the body, lid and lock meshes, and BuildChest assembles them
 * under a box with an Animator and an AdboxContainer, whose triggers choose between dozing,
 * hopping and bursting. The clips find their targets by path, so the child names in BuildChest and
 * the paths in the clips must change together. The flying coins hang beside the chest, not under
 * it, so its rattling and squashing do not move them.
 */
#include "content/Palette.h"
#include "content/models/rewards/Treasure.h"
#include "content/models/track/ItemModels.h"
#include "content/models/track/Outlines.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/boxes/AdboxContainer.h"

namespace models {
namespace {

using namespace palette;

/// Each type has the ornaments of the one before, and one more.
struct ChestLook {
    Color planks, shade, bands, gem;
    bool studs = false, crown = false, wings = false;
};

// Indexed by the box type. Flags left out of a row are false, so the first chest has no ornaments.
constexpr ChestLook kChests[AdBox::kTypeCount]{{Rgb(0xD8914F), Rgb(0xB56F36), Rgb(0x8492B8), kInk},
                                               {Rgb(0x58B4FF), Rgb(0x3C90EA), Rgb(0xE9F0FD), kTeal, true},
                                               {kCoral, Rgb(0xDE365B), kSun, kTeal, true, true},
                                               {Rgb(0x9D7BFF), Rgb(0x7450F0), Rgb(0x5FF0DB), kCoral, true, true, true}};

// Metres.
constexpr float kWidth = 1.4f, kHeight = 0.72f, kDepth = 0.96f, kLidHeight = 0.46f, kBandX = 0.5f;
constexpr float kChestGlow = 0.3f;
constexpr int kFlyingCoins = 9;
// Bursting keys the rotation of the chest itself, so it has to add this turn to its keys, or the
// chest would snap round to face front.
constexpr Vec3 kChestTurn{0, -24, 0};

/// The lid's cross-section.
std::vector<Vec2> Vault(float margin) {
    constexpr int kPlanks = 6;
    std::vector<Vec2> outline;
    // Half an ellipse in steps of 30 degrees: with no margin, i = 0 gives (0.48, 0) and i = 3 the
    // ridge at (0, 0.46). A margin widens it for the bands that wrap the planks.
    for (int i = 0; i <= kPlanks; ++i) {
        const float angle = kPi * i / kPlanks;
        outline.push_back({std::cos(angle) * (kDepth / 2 + margin), std::sin(angle) * (kLidHeight + margin)});
    }
    return outline;
}

void AddWing(MeshBuilder& mesh, float side) {
    for (int feather = 0; feather < 3; ++feather) {
        // Lengths of 0.62, 0.49 and 0.36 fan out at 52, 22 and -8 degrees. Multiplying both x and
        // the angle by side mirrors the wing.
        const float length = 0.62f - 0.13f * feather;
        mesh.Extrude(
            {{0, 0}, {side * length * 0.6f, 0.11f}, {side * length, 0.04f}, {side * length * 0.6f, -0.1f}}, 0.06f,
            feather == 1 ? Rgb(0xFFE699) : kSnow,
            {{side * (kWidth / 2 - 0.02f), 0.5f, -0.2f - 0.02f * feather}, {0, 0, side * (52 - 30.0f * feather)}});
    }
}

/// The coins that fill a chest to its rim and a little beyond.
MeshBuilder Hoard() {
    MeshBuilder mesh;
    mesh.Box({kWidth - 0.1f, 0.02f, kDepth - 0.1f}, Rgb(0xC97A0A), {{0, 0.005f, 0}});
    for (int i = 0; i < 15; ++i) {
        const int column = i % 5 - 2, row = i / 5 - 1;  // a pile five wide and three deep
        const Vec2 place{column * 0.24f, row * 0.24f};
        // The pile falls away from the middle: the centre coin sits at 0.17, a corner one, 0.54
        // away, at 0.06. Sines of the index make it look untidy, yet the same on every build.
        mesh.Append(Coin(kSun, Rgb(0xFFE699)), {{place.x, 0.17f - 0.2f * glm::length(place), place.y},
                                                {62 + 14 * std::sin(i * 2.1f), 35 * std::cos(i * 1.3f), 0},
                                                Vec3(0.42f)});
    }
    return mesh;
}

MeshBuilder ChestBody(const ChestLook& look) {
    MeshBuilder mesh;
    mesh.Glow(kChestGlow);
    for (int plank = 0; plank < 3; ++plank) {
        mesh.BevelBox({kWidth, kHeight / 3, kDepth}, 0.025f, plank == 1 ? look.shade : look.planks,
                      {{0, kHeight * (plank + 0.5f) / 3, 0}});
    }
    for (const float y : {0.05f, kHeight - 0.05f})
        mesh.BevelBox({kWidth + 0.1f, 0.11f, kDepth + 0.1f}, 0.03f, look.bands, {{0, y, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.BevelBox({0.18f, kHeight - 0.04f, kDepth + 0.07f}, 0.02f, look.bands, {{side * kBandX, kHeight / 2, 0}});
        if (look.wings)
            AddWing(mesh, side);
        else
            mesh.Torus(0.13f, 0.03f, look.bands, {{side * (kWidth / 2 + 0.04f), 0.36f, 0}, {0, 90, 0}}, 8);
        if (!look.studs) continue;
        for (const float y : {0.25f, 0.47f})
            mesh.Sphere(0.05f, look.shade, {{side * kBandX, y, -kDepth / 2 - 0.03f}}, 6);
    }
    return mesh.Append(Hoard(), {{0, kHeight, 0}});
}

MeshBuilder ChestLock(const ChestLook& look) {
    MeshBuilder mesh;
    mesh.Glow(kChestGlow)
        .Extrude({{-0.19f, 0.18f}, {0.19f, 0.18f}, {0.19f, -0.12f}, {0, -0.28f}, {-0.19f, -0.12f}}, 0.1f,
                 look.crown ? Rgb(0xFFE699) : kSun);
    // The cone's tip is turned from up to the front. Chests without studs go on to a keyhole
    // instead.
    if (look.studs) return mesh.Glow(0.5f).Cone(0.14f, 0.1f, look.gem, {{0, -0.02f, -0.05f}, {-90, 0, 0}}, 6);
    mesh.Polygon(RegularOutline(8, 0.065f), look.gem, {{0, 0.03f, -0.06f}});
    return mesh.Polygon({{0, 0.05f}, {0.05f, -0.14f}, {-0.05f, -0.14f}}, look.gem, {{0, 0, -0.06f}});
}

/// About its hinge.
MeshBuilder ChestLid(const ChestLook& look) {
    constexpr Vec3 kAlongX{0, 90, 0};
    MeshBuilder mesh;
    mesh.Glow(kChestGlow).Extrude(Vault(0), kWidth, look.planks, {.rotation = kAlongX});
    // Tints the second and fifth of the six planks, whose normals have a y of about 0.72; the
    // others have 0.27 or 0.97. It runs before the bands are added, since bevels near 45 degrees
    // would match too.
    mesh.Paint([&](Vec3, Vec3 normal, Color color) { return std::abs(normal.y - 0.7f) < 0.15f ? look.shade : color; });
    mesh.BevelBox({kWidth + 0.1f, 0.11f, kDepth + 0.1f}, 0.03f, look.bands, {{0, 0.06f, 0}});
    mesh.Box({kWidth - 0.14f, 0.02f, kDepth - 0.14f}, Lerp(look.shade, kInk, 0.35f));  // the lining
    for (const float x : {-kBandX, kBandX}) mesh.Extrude(Vault(0.04f), 0.18f, look.bands, {{x, 0.01f, 0}, kAlongX});
    mesh.Append(ChestLock(look), {{0, -0.04f, -kDepth / 2 - 0.08f}});
    // The star takes the place of the crown. The look with wings has its crown flag set as well,
    // so wings must be tested first.
    if (look.wings) {
        mesh.Glow(0.7f).Extrude(StarOutline(0.27f), 0.1f, kSun, {{0, kLidHeight + 0.2f, 0}});
    } else if (look.crown) {
        mesh.Cylinder(0.21f, 0.12f, kSun, {{0, kLidHeight - 0.04f, 0}}, 10);
        for (int spike = 0; spike < 5; ++spike) {
            const Vec3 foot = Euler(0, spike * 72.0f, 0) * Vec3(0, kLidHeight + 0.06f, -0.15f);
            mesh.Cone(0.075f, 0.2f, kSun, {foot}, 4).Sphere(0.035f, kSnow, {foot + kUp * 0.2f}, 5);
        }
    }
    // Built about its middle, then moved half its depth towards -z, so that the rear edge lies on
    // the origin, which BuildChest puts at the rear rim of the body.
    return MeshBuilder().Append(mesh, {{0, 0, -kDepth / 2}});
}

AnimationClip Dozing() {
    return AnimationClip{.length = 2.6f, .loop = true}.Scale(
        "Chest", {{0, kOne}, {1.3f, {0.985f, 1.035f, 0.985f}}, {2.6f, kOne}});
}

AnimationClip Hopping() {
    // The hop is over at 0.8 s, and the chest rests for the remaining 0.6 s of the loop.
    return AnimationClip{.length = 1.4f, .loop = true}
        .Scale("Chest", {{0, kOne},
                         {0.15f, {1.1f, 0.86f, 1.1f}},
                         {0.3f, {0.95f, 1.1f, 0.95f}},
                         {0.55f, kOne},
                         {0.63f, {1.07f, 0.9f, 1.07f}},
                         {0.8f, kOne}})
        .Offset("Chest", {{0.15f, kZero}, {0.36f, {0, 0.22f, 0}, Easing::OutQuad}, {0.56f, kZero, Easing::InQuad}})
        .Rotation("Chest/Lid", {{0.3f, kZero}, {0.48f, {16, 0, 0}}, {0.62f, kZero}, {0.7f, {6, 0, 0}}, {0.8f, kZero}});
}

// Gives the coin objects and their animation paths the same name; a clip would miss its coin if
// the two differed.
std::string FlyingCoinName(int index) {
    return "Coin " + std::to_string(index);
}

/// It rattles ever harder, crouches, and bursts open under a fountain of coins.
AnimationClip Bursting() {
    constexpr float kBurst = 0.75f, kEnd = 1.7f;  // seconds
    std::vector<Keyframe<Vec3>> rattle{{0, kChestTurn}};
    // Rolls of 1, -2, 3 and so on to 9 degrees, 0.07 s apart. The last falls at 0.63 s, which must
    // stay before kBurst to keep the keys in order.
    for (int i = 1; i < 10; ++i) rattle.push_back({i * 0.07f, kChestTurn + Vec3(0, 0, i % 2 ? i : -i)});
    rattle.push_back({kBurst, kChestTurn});

    AnimationClip clip{.length = kEnd};
    clip.Rotation("Chest", rattle)
        .Scale("Chest", {{0, kOne},
                         {kBurst, {1.16f, 0.78f, 1.16f}},
                         {kBurst + 0.1f, {0.94f, 1.2f, 0.94f}},
                         {kBurst + 0.45f, Vec3(1.05f), Easing::OutBack}})
        .Rotation("Chest/Lid", {{kBurst, kZero}, {kBurst + 0.22f, {105, 0, 0}, Easing::OutBack}})
        .Message(kBurst + 0.35f, AdboxContainer::kOpened);
    for (int i = 0; i < kFlyingCoins; ++i) {
        const int fromMiddle = i - kFlyingCoins / 2;
        // 4 and 9 share no factor, so i * 4 % 9 takes the values 0 to 8 once each and scatters the
        // starts: 0, 4, 8, 3 and so on. The last coin leaves 0.32 s after the burst. A new number
        // of coins must keep that property.
        const float start = kBurst + 0.04f + 0.035f * (i * 4 % kFlyingCoins), spread = fromMiddle * 0.3f;
        const std::string path = "Coins/" + FlyingCoinName(i);
        // Coins lose height towards the sides: i = 4 rises 1.6 with no spread, while i = 8 goes
        // 1.2 sideways and 1.0 up. Odd ones get 0.3 more.
        clip.Offset(
                path,
                {{start, kZero},
                 {start + 0.5f, {spread, 1.6f - 0.5f * std::abs(spread) + 0.3f * (i % 2), -0.5f}, Easing::OutCubic}})
            .UniformScale(path, {{start, 0.01f}, {start + 0.12f, 0.45f}})
            .Rotation(path, {{start, kZero}, {kEnd, {0, 400 + 50.0f * i, 40 * spread}, Easing::Linear}});
    }
    return clip;
}

void BuildChest(SceneObject& box, const MeshPtr& body, const MeshPtr& lid) {
    static const MeshPtr coin = Coin(kSun, Rgb(0xFFE699)).Build();
    static const auto motions = std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"Waiting", Dozing()}, {"Ready", Hopping()}, {"Opening", Bursting()}},
                           .transitions = {{.to = "Waiting", .trigger = AdboxContainer::kWaiting},
                                           {.to = "Ready", .trigger = AdboxContainer::kComplete},
                                           {.to = "Opening", .trigger = AdboxContainer::kOpen}}});

    SceneObject& chest = box.AddChild("Chest", {.rotation = kChestTurn});
    chest.Add<MeshRenderer>(body);
    chest.AddChild("Lid", {{0, kHeight, kDepth / 2}}).Add<MeshRenderer>(lid);
    SceneObject& coins = box.AddChild("Coins", {{0, kHeight - 0.1f, 0}});
    for (int i = 0; i < kFlyingCoins; ++i)
        coins.AddChild(FlyingCoinName(i), {.scale = Vec3(0.01f)}).Add<MeshRenderer>(coin);
    coins.SetActive(false);
    box.Add<Animator>(motions);
    box.Add<AdboxContainer>().FXObjects = {coins};
}

}  // namespace

const Template& RewardBox(int type) {
    static std::array<Template, AdBox::kTypeCount> boxes;
    // A type out of range throws here, before kChests is indexed with it.
    Template& box = boxes.at(type);
    if (!box) {
        // The meshes are built here and captured, so the boxes made from one template share them.
        box = {"Reward Box", [body = ChestBody(kChests[type]).Build(), lid = ChestLid(kChests[type]).Build()](
                                 SceneObject& root) { BuildChest(root, body, lid); }};
    }
    return box;
}

}  // namespace models
