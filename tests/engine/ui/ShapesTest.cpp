#include "engine/render/Texture.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Shapes.h"

namespace {

struct Triangle {
    std::array<Vec2, 3> positions, uvs;
};

float Area(const std::array<Vec2, 3>& corners) {
    const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
    return std::abs(a.x * b.y - a.y * b.x) / 2;
}

bool Inside(const std::array<Vec2, 3>& corners, Vec2 point) {
    const float whole = Area(corners);
    const float parts = Area({point, corners[1], corners[2]}) + Area({corners[0], point, corners[2]}) +
                        Area({corners[0], corners[1], point});
    return parts <= whole * 1.0001f + 1e-9f;
}

/// The triangles that a brush at one pixel a unit paints for `paint`.
std::vector<Triangle> Painted(const std::function<void(Brush&)>& paint) {
    std::vector<Triangle> triangles;
    Brush brush(1, [&](const Texture*, std::span<const Painter::Vertex> vertices) {
        for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
            triangles.push_back({{vertices[i].position, vertices[i + 1].position, vertices[i + 2].position},
                                 {vertices[i].uv, vertices[i + 1].uv, vertices[i + 2].uv}});
        }
    });
    brush.Begin(Mat4(1));
    brush.SetColor(kWhite);
    paint(brush);
    brush.Flush();
    return triangles;
}

float TotalArea(const std::vector<Triangle>& triangles) {
    float area = 0;
    for (const Triangle& triangle : triangles) area += Area(triangle.positions);
    return area;
}

}  // namespace

TEST(Shapes, ARimIsDrawnOnlyWhereItsCornerPictureIsNotClear) {
    struct Case {
        Rect rect;
        float radius, rim;
    };
    // A round button's rim, a pill's outline, and a square with small rounded corners.
    for (const Case& shape :
         {Case{{{0, 0}, {104, 104}}, 52, 6}, Case{{{10, 20}, {200, 60}}, 20, 3}, Case{{{0, 0}, {90, 90}}, 14, 2}}) {
        SCOPED_TRACE(shape.radius);
        const std::vector<Triangle> triangles =
            Painted([&](Brush& brush) { PaintRounded(brush, shape.rect, shape.radius, shape.rim); });
        ASSERT_FALSE(triangles.empty());

        // Every texel of the corner picture that is not clear, with the reach of filtering round it, is drawn in
        // each of the four corners: there its uv lies within a triangle of that corner.
        const Atlas::Entry& corner = Atlas::Shared().ForCorner(static_cast<int>(shape.radius), shape.rim);
        const Pixels page = corner.texture->Read();
        const Vec2 pageSize(page.width, page.height);
        const glm::ivec2 first(glm::round(corner.uv.min * pageSize)), last(glm::round(corner.uv.max * pageSize));
        const Vec2 centre = shape.rect.Center();
        // The corner slices reach two pixels beyond the curve, or to the middle with a pixel's margin.
        const Vec2 slice = glm::min(Vec2(shape.radius + 2), shape.rect.Size() / 2.0f + 1.0f);
        int checked = 0;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                if (page.rgba[(y * page.width + x) * 4 + 3] == 0) continue;
                for (const Vec2 quarter : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                    for (const Vec2 reach : {Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f)}) {
                        const Vec2 uv = (Vec2(x, y) + 0.5f + reach) / pageSize;
                        if (glm::any(glm::greaterThan(uv, corner.uv.min + corner.uv.Size() * slice / corner.size))) {
                            continue;  // beyond the slice, in the straight part that the edges draw
                        }
                        const bool drawn = std::ranges::any_of(triangles, [&](const Triangle& triangle) {
                            const Vec2 middle =
                                (triangle.positions[0] + triangle.positions[1] + triangle.positions[2]) / 3.0f;
                            return glm::all(glm::greaterThan((middle - centre) * quarter, Vec2(0))) &&
                                   Inside(triangle.uvs, uv);
                        });
                        ASSERT_TRUE(drawn) << "texel " << x - first.x << ", " << y - first.y;
                        ++checked;
                    }
                }
            }
        }
        EXPECT_GT(checked, 0);
        // ...and far fewer pixels are blended than the whole rectangle has.
        const Vec2 size = shape.rect.Size();
        EXPECT_LT(TotalArea(triangles), 0.6f * size.x * size.y);
    }
}
