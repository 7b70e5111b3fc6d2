/*
 * Builds the Chinese chapter's models from primitives such as lathes, boxes and limbs, and returns
 * each as a mesh by value. Most models stand on their origin, while the lantern hangs down from
 * its own, so it is placed by the point it hangs from. Symmetric models build the side at positive
 * x and pass it through BothSides; parts that occur once are added outside that call.
 */
#include "content/chapters/china/ChinaModels.h"

#include "content/Palette.h"
#include "content/models/scenery/Scenery.h"

using namespace palette;
using namespace scenery;

namespace china {
namespace {

constexpr Color kLacquer = Rgb(0xDB3A34), kCane = Rgb(0x7CC653), kLeaf = Rgb(0x3FAE5E), kCliff = Rgb(0x9DB5B2);
constexpr Timberwork kImperial{
    .tiles = Rgb(0xF2B134), .eaves = Rgb(0x1F9C8A), .posts = kLacquer, .walls = Rgb(0xF8E7CB)};

/// Shows only the caps' tassel and collar: the rest of them lies inside the paper.
MeshBuilder RedLantern() {
    MeshBuilder lantern;
    lantern.Glow(0.75f).Lathe({{0.16f, -0.72f}, {0.4f, -0.55f}, {0.4f, -0.25f}, {0.16f, -0.08f}}, Rgb(0xFF4A3D), {}, 5);
    lantern.Lathe({{0, -1.05f}, {0.12f, -0.7f}}, kSun, {}, 3).Lathe({{0.17f, -0.1f}, {0.15f, 0}, {0, 0}}, kSun, {}, 3);
    return lantern.Glow(0);
}

/// Stands on its origin.
MeshBuilder Cane(float height, RandomStream& random) {
    constexpr int kJoints = 3;
    const float joint = height / kJoints;
    MeshBuilder cane;
    for (int i = 0; i < kJoints; ++i) {
        // Each joint widens from 0.13 to 0.18 and the next starts narrow again, which leaves a
        // step at the node. A 7.5 m cane has its nodes at 2.5 and 5 m.
        cane.Lathe({{0.13f, joint * i}, {0.18f, joint * (i + 1)}}, i % 2 ? kCane : Lerp(kCane, kLeaf, 0.45f), {}, 3);
    }
    // The ends go before the leaves are added, so that DropFacing can only touch the stem.
    cane.DropFacing(kUp).DropFacing(kDown).Glow(0.35f);
    // A few broad leaves read as a crown as well as many narrow ones, and thin faces are dear to draw.
    for (int leaf = 0; leaf < 4; ++leaf) {
        const Color color = Lerp(kLeaf, Rgb(0x9BDB62), random.Value());
        cane.Append(Blade({2.1f, 0, 0}, {0, 0.3f, 0.2f}, color),
                    {{0, height * (1 - 0.1f * leaf), 0}, {0, 137.0f * leaf, 55 - 24.0f * leaf}});
    }
    return cane;
}

MeshBuilder Battlements(float width) {
    MeshBuilder row;
    // The width must exceed 1 to give a positive step. For 16 the step is 1.875, so nine centres
    // run from -7.5 to 7.5 and the outer blocks end flush with the wall.
    for (float x = 0.5f - width / 2; x < width / 2; x += (width - 1) / 8)
        row.Append(Block({1, 0.9f, 0.5f}, kStone, {x, 0, 0}));
    return row;
}

}  // namespace

MeshBuilder Bamboo(RandomStream& random) {
    MeshBuilder clump;
    for (int i = 0; i < 3; ++i) {
        const Vec3 foot = AngleAxis(120.0f * i, kUp) * kForward * 0.5f;
        clump.Append(Cane(random.Range(6.5f, 9), random), {foot + kDown * 0.2f, {random.Range(3, 9), 120.0f * i, 0}});
    }
    return clump;
}

MeshBuilder Karst(float radius, float height, int seed) {
    MeshBuilder karst;
    karst.Lathe({{1.25f, -0.05f}, {0.85f, 0.2f}, {0.8f, 0.48f}, {0.62f, 0.58f}, {0.58f, 0.82f}, {0.36f, 0.95f}, {0, 1}},
                kCliff, {}, 6);
    karst.DropFacing(kDown).Roughen(0.055f, seed);
    // Normals are tested on the unit shape, so stretching a pillar does not move its green. The
    // ledge from radius 0.8 to 0.62 rises only 0.1, giving a normal y near 0.85; the wall above it
    // has about 0.15 and stays rock.
    karst.Paint(
        [](Vec3, Vec3 normal, Color rock) { return normal.y > 0.6f ? Lerp(Rgb(0x3C9E78), kMoss, normal.y) : rock; });
    return MeshBuilder().Append(karst, {.rotation = {0, 53.0f * seed, 0}, .scale = {radius, height, radius}});
}

MeshBuilder Panda() {
    constexpr Color kBlackFur = Rgb(0x262B45);
    MeshBuilder panda;
    panda.Sphere(0.8f, kSnow, {{0, 0.7f, 0}}, 7).Sphere(0.62f, kSnow, {{0, 1.72f, -0.12f}, kZero, {1.1f, 0.92f, 1}}, 8);
    panda.Sphere(0.24f, kSnow, {{0, 1.58f, -0.62f}}, 5).Box({0.16f, 0.1f, 0.1f}, kBlackFur, {{0, 1.65f, -0.82f}});
    MeshBuilder side;
    side.Sphere(0.22f, kBlackFur, {{0.48f, 2.2f, -0.1f}}, 5);
    side.Sphere(0.17f, kBlackFur, {{0.27f, 1.8f, -0.62f}, {0, -20, 25}, {0.9f, 1.2f, 0.5f}}, 6);
    side.Append(Panel(Vec2(0.07f), kWhite, {0.25f, 1.84f, -0.72f}));
    side.Limb({0.55f, 1.25f, 0}, {0.38f, 0.85f, -0.8f}, 0.3f, 0.2f, kBlackFur, 5);
    side.Limb({0.4f, 0.28f, -0.2f}, {0.72f, 0.28f, -1.05f}, 0.32f, 0.27f, kBlackFur, 5);
    // The bamboo stalk joins after BothSides, so only one paw holds it.
    panda.Append(BothSides(side)).Limb({0.45f, 0.5f, -0.95f}, {0.6f, 2, -0.85f}, 0.06f, 0.05f, kCane, 3);
    return panda.Append(Blade({0.6f, 0.3f, 0}, {0, 0.12f, 0}, kLeaf), {{0.6f, 1.85f, -0.85f}});
}

MeshBuilder PandaOnRock() {
    MeshBuilder rock;
    rock.Lathe({{2.1f, -0.2f}, {1.7f, 2.5f}, {1.45f, 3}}, kCliff, {}, 6).DropFacing(kDown).Roughen(0.1f);
    rock.Paint([](Vec3 center, Vec3, Color color) { return center.y > 2.5f ? kMoss : color; });
    // The panda comes after Paint, which would turn everything above 2.5 to moss, fur included.
    return rock.Append(Panda(), {{0, 3, 0.1f}, kZero, Vec3(1.25f)});
}

MeshBuilder LanternPost() {
    MeshBuilder post = Block({0.18f, 4, 0.18f}, kLacquer);
    post.Box({1.5f, 0.12f, 0.12f}, kLacquer, {{0, 3.7f, 0}}).Cone(0.2f, 0.4f, kSun, {{0, 4, 0}}, 4);
    return post.Append(BothSides(MeshBuilder().Append(RedLantern(), {{0.6f, 3.65f, 0}})));
}

MeshBuilder LanternString() {
    const MeshBuilder mast =
        Block({0.28f, 14, 0.28f}, kLacquer, {5.6f, -2.6f, 0}).Cone(0.3f, 0.6f, kSun, {{5.6f, 11.4f, 0}}, 4);
    return Garland(5.6f, 11.2f, 7, {MeshBuilder().Append(RedLantern(), {.scale = Vec3(1.3f)})}).Append(BothSides(mast));
}

MeshBuilder Watchtower() {
    MeshBuilder tower = Gateway({15.5f, 10.4f, 5}, {10.4f, 9}, kStone, kDarkStone);
    tower.Append(Block({16, 0.5f, 5.5f}, kDarkStone, {0, 10, 0})).Append(Battlements(16), {{0, 10.5f, -2.5f}});
    tower.Append(Hall({10, 2.7f, 3.4f}, kImperial), {{0, 10.5f, 0}})
        .Append(Hall({6.5f, 2.2f, 2.8f}, kImperial), {{0, 13.6f, 0}});
    MeshBuilder side = Panel({0.7f, 1.3f}, kInk, {6.8f, 3.5f, -2.53f});
    // At scale 1.5 a lantern is about 1.58 m long but the step is 1.3 m, so each tassel ends
    // inside the lantern below and the three read as one string.
    for (int i = 0; i < 3; ++i) side.Append(RedLantern(), {{6.7f, 9.8f - 1.3f * i, -3.1f}, kZero, Vec3(1.5f)});
    return tower.Append(BothSides(side));
}

MeshBuilder Pavilion() {
    MeshBuilder pavilion = Block({4.6f, 3.2f, 4.6f}, kStone, {0, -0.2f, 0});
    // One post and one rail, repeated by quarter turns, close the square. The posts start on the
    // terrace at 3 m and end at 5.7 m, where the roof sits.
    pavilion.Append(FourWays(
        Block({0.28f, 2.7f, 0.28f}, kLacquer, {1.6f, 3, 1.6f}).Box({3.2f, 0.14f, 0.14f}, kLacquer, {{0, 3.7f, 1.6f}})));
    pavilion.Append(SweptRoof({5.8f, 2.1f, 5.8f}, kImperial.eaves, kLacquer), {{0, 5.7f, 0}});
    return pavilion.Sphere(0.3f, kSun, {{0, 8.2f, 0}}, 5).Append(RedLantern(), {{0, 5.5f, 0}});
}

MeshBuilder GoldenPagoda() {
    return Block({5.6f, 2.7f, 5.6f}, kStone, {0, -0.2f, 0}).Append(Pagoda(4, kImperial), {{0, 2.5f, 0}});
}

}  // namespace china
