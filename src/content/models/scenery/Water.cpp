/*
 * Returns meshes that dress the water: a hull bent from a ten-sided unit shape, a scatter of
 * upright slivers and a winged body. Nothing is kept between calls. The scatter draws from the
 * caller's random stream and so moves it on.
 */
#include "content/models/scenery/Water.h"

#include "content/Palette.h"
#include "content/models/scenery/Masonry.h"
#include "content/models/scenery/Nature.h"
#include "content/track/TrackMeasures.h"

namespace scenery {

MeshBuilder Hull(Vec3 size, Color planks, Color stripe, Color deck) {
    MeshBuilder hull = Banded({{0.36f, -0.1f}, {0.48f, 0.7f}, {0.52f, 1}}, {planks, stripe}, 10);
    hull.DropFacing(kDown, 5).Paint([&](Vec3, Vec3 normal, Color color) { return normal.y > 0.99f ? deck : color; });
    // Warp sees the unit shape, whose ends lie near z = 0.5, so the width there shrinks to 1 - 2.4
    // * 0.25 = 0.4 of the middle's before `size` scales it.
    return hull.Warp([&](Vec3 point) { return point * size * Vec3(1 - 2.4f * point.z * point.z, 1, 1); });
}

MeshBuilder Wavelets(int count, float nearest, float farthest, float level, Color color, RandomStream& random) {
    MeshBuilder wavelets;
    wavelets.Glow(0.8f);
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the two draws, x before z, so that one seed gives one layout.
        // Odd wavelets go to -x.
        const Vec3 center{(i % 2 ? -1 : 1) * random.Range(nearest, farthest), level,
                          random.Range(0, track::kSliceLength)};
        // They stand up a little, or a rider would see them edge on.
        const Vec3 across(random.Range(0.35f, 0.9f), 0, 0);
        wavelets.Triangle(center - across, center + Vec3(0, across.x * 0.2f, 0.3f), center + across, color);
    }
    return wavelets;
}

MeshBuilder Bird(Color feathers, Color wingTips) {
    MeshBuilder bird;
    bird.Glow(0.7f)
        .Lathe({{0, -0.3f}, {0.09f, -0.02f}, {0.05f, 0.17f}, {0.07f, 0.24f}, {0, 0.31f}}, feathers,
               {.rotation = {0, 0, -90}}, 4)
        .Limb({0.29f, 0, 0}, {0.39f, -0.02f, 0}, 0.025f, 0, palette::kSun, 3)
        .Append(Blade({-0.32f, 0.04f, 0}, {0, 0.06f, 0.06f}, wingTips), {{-0.14f, 0, 0}});
    return bird.Append(Blade({-0.24f, 0.46f, -0.3f}, {0.14f, 0, 0}, feathers))
        .Append(Blade({0.12f, 0.44f, 0.3f}, {0.13f, 0, 0}, wingTips));
}

}  // namespace scenery
