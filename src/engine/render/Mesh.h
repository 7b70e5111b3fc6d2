#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

class GpuMesh;

/// Coloured triangles, made by a `MeshBuilder`. They reach the graphics card when they are first drawn.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        std::array<int8_t, 3> normal;  // 127 is 1
        int8_t glow;                   // likewise
        std::array<uint8_t, 4> color;
    };
    /// A run of `indices`.
    struct Strip {
        int firstIndex = 0;
        int indexCount = 0;
        Bounds bounds;
    };
    /// What is drawn with one material. A wide, heavy part is cut into strips, so that what lies beyond the sides of
    /// the screen is left out: one part a side, whose strips run outwards from the middle.
    struct Part : Strip {
        int slot = 0;
        std::vector<Strip> strips;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle, clockwise from the front
    std::vector<Part> parts;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

private:
    friend class GpuMesh;
    mutable std::shared_ptr<GpuMesh> gpu;
};

using MeshPtr = std::shared_ptr<const Mesh>;
