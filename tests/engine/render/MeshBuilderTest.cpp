/*
 * Builds meshes with MeshBuilder and checks them by measure rather than by listing vertices.
 * Volume tells whether a surface is closed and faces outwards, and the other tests look at slots,
 * glow, bounds and the order of the indices. No window or scene is needed.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace {

/// Right only for a closed surface whose faces all look outwards. Measured from off centre, so that holes show.
float Volume(const Mesh& mesh) {
    const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position + Vec3(3, 5, 7); };
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. Over a closed surface the parts outside the solid cancel; a face turned
    // inwards counts with the wrong sign.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    // A square of 3 by 3 with a notch of 2 by 1 has area 7, so 2 m of depth gives 14.
    const std::vector<Vec2> hook{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}};
    // Round shapes are reckoned with their flat sides: a cone of 4 sides and radius 1 stands on a
    // square of area 2, so height 3 gives 2. The mirrored one would come out as -2 if Append did
    // not turn its triangles round.
    const struct {
        const char* name;
        MeshBuilder solid;
        float volume;
    } cases[] = {
        {"box", MeshBuilder().Box({1, 2, 3}, kWhite, {{1, 2, 3}, {10, 20, 30}}), 6},
        {"mirrored", MeshBuilder().Append(MeshBuilder().Cone(1, 3, kWhite, {}, 4), {.scale = {-1, 1, 1}}), 2},
        {"bevelled", MeshBuilder().BevelBox({2, 2, 2}, 0.1f, kWhite), 7.885f},
        {"sphere", MeshBuilder().Sphere(1, kWhite, {}, 48), 4.17f},
        {"limb downwards", MeshBuilder().Limb(kZero, kDown * 2.0f, 1, 1, kWhite, 4), 4},
        {"half torus", MeshBuilder().Torus(2, 0.5f, kWhite, {}, 48, 180), 4.08f},
        {"concave", MeshBuilder().Extrude(hook, 2, kWhite), 14},
        {"concave, other winding", MeshBuilder().Extrude({hook.rbegin(), hook.rend()}, 2, kWhite), 14},
        {"roughened", MeshBuilder().Box({2, 2, 2}, kWhite).Roughen(0.002f), 8},
    };
    for (const auto& [name, solid, volume] : cases) EXPECT_NEAR(Volume(*solid.Build()), volume, 0.03f) << name;
}

TEST(MeshBuilder, AnAppendedMeshKeepsItsShapeSlotsAndGlow) {
    const MeshPtr lamp =
        MeshBuilder().Slot(1).Glow(1).Cone(1, 3, kWhite, {}, 4).Slot(0).Glow(0).Box(kOne, kBlack).Build();
    // The lamp's slot 1 is kept, while its slot 0 takes the slot set here, 2.
    const MeshPtr moved = MeshBuilder().Slot(2).Append(*lamp, {{10, 0, 0}}).Build();

    EXPECT_NEAR(Volume(*moved), 3, 0.01f);
    ASSERT_EQ(moved->parts.size(), 2u);
    EXPECT_EQ(moved->parts[0].slot, 1);
    EXPECT_EQ(moved->parts[1].slot, 2);
    EXPECT_EQ(moved->vertices.front().glow, 127);
    EXPECT_EQ(moved->vertices.back().glow, 0);
    // The box reaches down to -0.5 and the cone up to 3, so the middle is at 1.25.
    EXPECT_NEAR(Distance(moved->bounds.center, {10, 1.25f, 0}), 0, 0.001f);
}

TEST(MeshBuilder, AWideMeshIsDrawnFromTheMiddleOutwardsOnEachSide) {
    MeshBuilder wall;
    // Centres run from -19.8 to 19.8, so the wall is 40 m wide and no box straddles x 0. The
    // narrow copy is 4 m wide and stays in one part.
    for (int i = 0; i < 100; ++i) wall.Box({0.4f, 4, 1}, kWhite, {{i * 0.4f - 19.8f, 0, 0}});
    const MeshBuilder narrow = MeshBuilder().Append(wall, {.scale = {0.1f, 1, 1}});
    EXPECT_EQ(narrow.Build()->parts.size(), 1u);

    const MeshPtr mesh = wall.Build();
    ASSERT_EQ(mesh->parts.size(), 2u);
    int next = 0;
    for (const Mesh::Part& part : mesh->parts) {
        const float side = part.bounds.center.x < 0 ? -1 : 1;
        EXPECT_EQ(part.firstIndex, next);
        float reach = 0;
        for (const Mesh::Strip& strip : part.strips) {
            EXPECT_EQ(strip.firstIndex, next);
            // Multiplying by the side lets one test serve both halves: each strip lies farther
            // from the middle than the last.
            EXPECT_GT(strip.bounds.center.x * side, reach);
            next += strip.indexCount;
            reach = strip.bounds.center.x * side;
        }
        EXPECT_EQ(next, part.firstIndex + part.indexCount);
    }
    EXPECT_EQ(next, std::ssize(mesh->indices));
}

}  // namespace
