/*
 * Shapes plants, rocks and clouds from a few coarse turned profiles, then varies them by seed, so
 * that equal arguments give equal models. Clump, Boulder and Peak are roughened before they are
 * painted, so their colours follow the facets as they end up. LeafyTree puts its crown together
 * from Clump.
 */
#include "content/models/scenery/Nature.h"

#include "engine/math/Random.h"

namespace scenery {

MeshBuilder Pine(Color needles, std::optional<Color> snow) {
    constexpr int kSides = 6;
    MeshBuilder pine;
    pine.Cylinder(0.22f, 0.9f, kBark, {}, 4).DropFacing(kUp);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers start at 0.8, 1.95 and 3.1, and the last is 1.9 tall, so the tip is at 5.
        const float radius = 1.5f - 0.36f * tier, height = 2.1f - 0.1f * tier;
        MeshBuilder skirt;
        skirt.Lathe({{radius, 0}, {radius * 0.74f, height * 0.24f}, {0, height}}, needles, {}, kSides);
        const Color upper = snow.value_or(Lerp(needles, kWhite, 0.12f));
        skirt.Paint([&](Vec3 center, Vec3, Color color) {
            const bool hem = center.y < height * 0.2f;
            // With snow, the hem is white and the rest keeps its needles; without it, the part
            // above the hem is the lighter one. Either way the needles pale by 5% a tier.
            return hem == snow.has_value() ? upper : Lerp(color, kWhite, 0.05f * tier);
        });
        pine.Append(skirt, {{0, 0.8f + 1.15f * tier, 0}, {0, 30.0f * tier, 0}});
    }
    return pine.DropFacing(kDown, 10);
}

MeshBuilder Clump(Color color, Color highlight, int seed, int sides) {
    MeshBuilder clump;
    clump.Lathe({{0, -0.75f}, {0.9f, -0.35f}, {0.95f, 0.25f}, {0.5f, 0.7f}, {0, 0.82f}}, color, {}, sides)
        .Roughen(0.13f, seed);
    return clump.Paint([&](Vec3, Vec3 normal, Color) { return Lerp(color, highlight, normal.y); });
}

MeshBuilder LeafyTree(Color leaves, Color highlight, int seed, Color bark, int sides) {
    MeshBuilder tree;
    tree.Limb({0, -0.2f, 0}, {0.15f, 1.7f, 0}, 0.3f, 0.2f, bark, 4)
        .Limb({0.15f, 1.6f, 0}, {-0.9f, 2.9f, 0.2f}, 0.16f, 0, bark, 3)
        .Limb({0.15f, 1.6f, 0}, {0.9f, 3.2f, -0.2f}, 0.18f, 0, bark, 3);
    // Three seeds in a row are used up, so trees with seeds 0 and 1 have two clump shapes in
    // common.
    return tree.Append(Clump(leaves, highlight, seed, sides), {{0, 3.9f, 0.2f}, kZero, Vec3(1.5f)})
        .Append(Clump(leaves, highlight, seed + 1, sides), {{-1.2f, 3, -0.1f}, kZero, Vec3(1.1f)})
        .Append(Clump(leaves, highlight, seed + 2, sides), {{1.2f, 3.2f, -0.4f}, kZero, Vec3(1.15f)});
}

MeshBuilder Boulder(Color stone, Color cap, int seed) {
    MeshBuilder boulder;
    boulder.Lathe({{0.9f, -0.25f}, {1, 0.45f}, {0.6f, 1}, {0, 1.15f}}, stone, {}, 6)
        .DropFacing(kDown)
        .Roughen(0.17f, seed);
    // 0.74 is the cosine of about 42 degrees: facets tilted less than that from level get the cap.
    return boulder.Paint([&](Vec3, Vec3 normal, Color color) { return normal.y > 0.74f ? cap : color; });
}

MeshBuilder Peak(float radius, float height, Color rock, Color cap, int seed) {
    MeshBuilder peak;
    peak.Lathe({{1, -0.1f}, {0.68f, 0.33f}, {0.33f, 0.66f}, {0, 1}}, rock, {}, 7)
        .DropFacing(kDown)
        .Roughen(0.075f, seed);
    // Still at unit size here, so the cap starts at 55% of any height: at 44 m on a peak of 80 m.
    peak.Paint([&](Vec3 center, Vec3, Color color) { return center.y > 0.55f ? cap : color; });
    return MeshBuilder().Append(peak, {.rotation = {0, 47.0f * seed, 0}, .scale = {radius, height, radius}});
}

MeshBuilder Cloud(Color color, int seed) {
    RandomStream random(seed);
    MeshBuilder cloud;
    cloud.Glow(0.7f);
    for (float x : {-2.0f, -0.7f, 0.7f, 2.0f}) {
        // The outer puffs are at least 0.72 in radius and the inner ones 1.03, enough to overlap
        // even when their z offsets differ most.
        const float radius = (1.5f - 0.3f * std::abs(x)) * random.Range(0.8f, 1.15f);
        cloud.Lathe({{radius, 0}, {radius * 0.9f, radius * 0.4f}, {radius * 0.5f, radius * 0.75f}, {0, radius * 0.85f}},
                    color, {{x, 0, random.Range(-0.4f, 0.4f)}}, 7);
    }
    return cloud;
}

MeshBuilder Blade(Vec3 tip, Vec3 halfWidth, Color color) {
    const Vec3 belly = tip * 0.4f;
    // The same four corners in opposite orders, one quad for each side.
    return MeshBuilder()
        .Quad(kZero, belly - halfWidth, tip, belly + halfWidth, color)
        .Quad(kZero, belly + halfWidth, tip, belly - halfWidth, color);
}

}  // namespace scenery
