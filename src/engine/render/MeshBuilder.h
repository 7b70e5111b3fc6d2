#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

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
    /// Lies in the x-y plane, from +x towards +y over `degrees`. `thickness` is the radius of the tube.
    MeshBuilder& Torus(float radius, float thickness, Color color, const Placement& at = {}, int steps = 16,
                       float degrees = 360);
    /// Any simple outline in the x-y plane, of either winding, `depth` thick along z.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, Color color, const Placement& at = {});
    /// The same outline as one face, seen from -z.
    MeshBuilder& Polygon(const std::vector<Vec2>& outline, Color color, const Placement& at = {});
    /// A part keeps its slots and glow; what it has in slot 0 goes to the present slot.
    MeshBuilder& Append(const MeshBuilder& part, const Placement& at = {});
    MeshBuilder& Append(const Mesh& part, const Placement& at = {});

    /// A flat round patch that faces up.
    MeshBuilder& Disc(float radius, Color color, const Placement& at = {}, int sides = 10);
    /// A quad whose colour runs from `near` along a-b to `far` along c-d.
    MeshBuilder& Fade(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color near, Color far);

    // These change everything added so far: use them on a part, and append that.

    /// Moves every corner.
    MeshBuilder& Warp(const std::function<Vec3(Vec3)>& move);
    /// Shifts every corner at random by up to `amount` metres along each axis, without tearing: rocks, leaves, snow.
    MeshBuilder& Roughen(float amount, int seed = 0);
    /// Gives each face the colour that `paint` makes of its centre, its normal and its colour so far.
    MeshBuilder& Paint(const std::function<Color(Vec3 center, Vec3 normal, Color color)>& paint);
    /// Leaves out the faces whose centre and normal do not pass.
    MeshBuilder& Filter(const std::function<bool(Vec3 center, Vec3 normal)>& passes);
    /// Leaves out the faces that look within `degrees` of `direction`, where nobody will see them.
    MeshBuilder& DropFacing(Vec3 direction, float degrees = 30);

    MeshPtr Build() const;

private:
    struct Corner {
        Vec3 position;
        Color color;
    };
    /// A triangle or a quad.
    struct Face {
        std::array<Corner, 4> corners;
        int count;
        int slot;
        float glow;

        Vec3 Normal() const;
        Vec3 Center() const;
    };

    static Mesh::Strip AddStrip(Mesh& mesh, std::span<const Face* const> members);
    void AddFace(std::initializer_list<Vec3> corners, Color color, const Mat4& matrix = Mat4(1));
    void AddFace(Face face, const Mat4& matrix);
    void AddLathe(const std::vector<Vec2>& profile, Color color, const Mat4& matrix, int sides);
    /// Joins two rings of as many points, which run clockwise as seen from beyond `to`.
    void AddBand(std::span<const Vec3> from, std::span<const Vec3> to, Color color, const Mat4& matrix);
    /// A convex ring, clockwise as seen from its front.
    void AddCap(std::span<const Vec3> ring, Color color, const Mat4& matrix);

    std::vector<Face> faces;
    int slot = 0;
    float glow = 0;
};
