#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Viewpoint.h"

/// What one picture shows, gathered from the drawables and put in order. It touches no graphics API, and holds plain
/// pointers: what is submitted has to last until the picture is drawn.
class DrawQueue {
public:
    /// Of an unlit, blended, two-sided triangle in the world.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    struct Style {
        const Texture* texture = nullptr;
        bool additive = false;
        bool onTop = false;     // hidden by nothing, unbent and clear of fog
        bool onGround = false;  // drawn before everything else that is blended

        bool operator==(const Style&) const = default;
    };
    /// One placed copy of a mesh.
    struct Instance {
        std::array<Vec4, 3> rows;  // of its matrix
        Color tint;
    };
    /// One draw: instances of a run of a mesh or, without a mesh, loose triangles.
    struct Batch {
        const Mesh* mesh = nullptr;
        int firstIndex = 0;  // of the mesh
        int indexCount = 0;
        const Material* material = nullptr;
        bool mirrored = false;
        Style style;
        int first = 0;  // of `Instances`, or of `Vertices`
        int count = 0;
        float depth = 0;

        bool Opaque() const { return material && material->blending == Blending::Opaque; }
    };

    /// Empties the queue for another picture.
    void Begin(const Viewpoint& next);
    const Viewpoint& View() const { return view; }

    /// Parts whose material is missing, and meshes out of sight, are left out.
    void AddMesh(const Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& matrix, Color tint = kWhite,
                 bool onGround = false);
    /// Three vertices a triangle.
    void AddTriangles(const Style& style, std::span<const Vertex> triangles);
    /// The whole of `uv` on a parallelogram; the two axes reach from its centre to its right and top edges.
    void AddQuad(const Style& style, Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv = {{0, 0}, {1, 1}});
    /// Flat triangles that face the camera: their x and y, times `scale`, are metres from `anchor`.
    void AddBillboard(const Texture* texture, std::span<const Painter::Vertex> triangles, Vec3 anchor, float scale = 1,
                      bool onTop = false);

    /// Merges what can be drawn at once. Opaque batches come first, from near to far; blended ones from far to near.
    std::span<const Batch> Arrange();
    std::span<const Instance> Instances() const { return arrangedInstances; }
    std::span<const Vertex> Vertices() const { return arrangedVertices; }

private:
    void Merge(const Batch& entry);

    Viewpoint view{Mat4(1)};
    std::vector<Batch> entries, batches;
    std::vector<Instance> instances, arrangedInstances;
    std::vector<Vertex> vertices, arrangedVertices;
};
