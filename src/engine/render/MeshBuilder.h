#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Makes flat-shaded, vertex-coloured meshes out of simple solids. Every call returns the builder.
/// Solids are centred on their placement unless said otherwise; upright ones stand along y.
class MeshBuilder {
public:
    /// What follows is drawn with the renderer's material of that index.
    MeshBuilder& Slot(int material);
    /// What follows shines by itself, from 0 (lit as usual) to 1: lamps, neon.
    MeshBuilder& Glow(float amount);

    /// Corners run clockwise, seen from the front.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    MeshBuilder& Box(Vec3 size, Color color, const Placement& at = {});
    MeshBuilder& BevelBox(Vec3 size, float bevel, Color color, const Placement& at = {});
    MeshBuilder& Sphere(float radius, Color color, const Placement& at = {}, int sides = 8);
    /// Stands on its placement.
    MeshBuilder& Cylinder(float radius, float height, Color color, const Placement& at = {}, int sides = 8);
    /// Stands on its placement.
    MeshBuilder& Cone(float radius, float height, Color color, const Placement& at = {}, int sides = 8);
    /// A tapering rod between two points.
    MeshBuilder& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 6);
    /// A profile of (radius, height) points, bottom first, turned about y and closed at both ends.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at = {}, int sides = 8);
    /// Lies in the x-y plane, from +x towards +y over `degrees`.
    MeshBuilder& Torus(float radius, float thickness, Color color, const Placement& at = {}, int steps = 16,
                       float degrees = 360);
    /// Any simple outline in the x-y plane, of either winding, `depth` thick along z.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, Color color, const Placement& at = {});
    /// The same outline as one face, seen from -z.
    MeshBuilder& Polygon(const std::vector<Vec2>& outline, Color color, const Placement& at = {});
    MeshBuilder& Append(const MeshBuilder& part, const Placement& at = {});
    MeshBuilder& Append(const Mesh& part, const Placement& at = {});

    MeshPtr Build() const;
};
