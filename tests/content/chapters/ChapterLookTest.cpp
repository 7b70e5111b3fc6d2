/*
 * Builds each scenery variant of the chapters and checks that it keeps out of the riding space and
 * within a triangle budget.
 */
#include "content/track/ChapterScene.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace {

using ChapterLooks = GameTest;

/// The corners of the mesh that lie in the space which riders and the camera use, or above it without clearing the
/// view.
int CornersInTheWay(const Mesh& mesh) {
    // One unit narrower than the track on either side, so scenery may reach slightly over the
    // edge.
    constexpr float kHalfWidth = track::kHalfWidth - 1, kHeadroom = 8;
    int corners = 0;
    for (const Mesh::Part& part : mesh.parts) {
        for (const uint32_t index : std::span(mesh.indices).subspan(part.firstIndex, part.indexCount)) {
            const Vec3 corner = mesh.vertices[index].position;
            const bool overhead = part.slot == track::kOverheadSlot && corner.y > kHeadroom;
            // In an overhead part, a corner at height 9 is allowed but one at 5 counts; in other
            // parts both count. A corner shared by several triangles counts once for each.
            corners += std::abs(corner.x) < kHalfWidth && corner.y > 0 && !overhead;
        }
    }
    return corners;
}

TEST_F(ChapterLooks, SceneryLeavesTheTrackFreeAndStaysLight) {
    LaunchScene();
    for (const std::string& scene : Scenes::Names()) {
        const ChapterDescription* chapter = FindChapter(scene);
        if (!chapter) continue;
        const ChapterLook look = chapter->look();
        for (int variant = 0; variant < look.sceneryVariants; ++variant) {
            MeshBuilder scenery;
            // A fixed seed for each variant makes a failure repeatable.
            RandomStream random(variant + 1);
            look.scenery(scenery, random, variant);
            const MeshPtr mesh = scenery.Build();
            EXPECT_EQ(CornersInTheWay(*mesh), 0) << scene << " " << variant;
            // Six slices below this limit stay under 27,000 triangles together.
            EXPECT_LT(mesh->TriangleCount(), 4500) << scene << " " << variant << ": six slices are in sight at once";
        }
    }
}

}  // namespace
