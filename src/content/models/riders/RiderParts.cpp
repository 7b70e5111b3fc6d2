/*
 * Assembles the meshes that the riders' looks share and leaves out faces that overlapping solids
 * hide. The cover functions turn a solid's measures into a test for points, `Uncovered` puts a
 * part's faces to such tests, and the head and garment builders then draw the covering solid from
 * the same measures. Each such pair must stay in step: a cover larger than its solid would leave
 * holes. Limb parts start at their joint and run along +z by the lengths in `skeleton`.
 */
#include "content/models/riders/RiderParts.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/models/riders/RiderPose.h"

namespace outfit {

namespace {

// Lets a corner on a cover's very surface count as inside despite rounding.
constexpr float kTolerance = 1e-4f;  // metres

/// Takes a point into the space of a placement.
std::function<Vec3(Vec3)> Into(const Placement& at) {
    // Inverted once and captured by value, so a cover may outlive `at`. No axis of the scale may
    // be zero.
    const Mat4 inverse = glm::inverse(at.Matrix());
    return [inverse](Vec3 point) { return Vec3(inverse * glm::vec4(point, 1)); };
}

/// The share of a round solid's radius that its flat sides keep within it.
float Inset(int sides) {
    // The middle of a side lies nearer the axis than its corners: at 0.866 of the radius with 6
    // sides, at 0.966 with 12.
    return std::cos(kPi / static_cast<float>(sides));
}

}  // namespace

Cover InSphere(float radius, const Placement& at, int sides) {
    const int bands = std::max(2, sides / 2 + 1);
    // Inset round the axis and again from pole to pole. The 12-sided skull has 7 bands, so 0.25 *
    // 0.966 * 0.975 gives 0.235. A point between this ball and the facets counts as outside, which
    // at worst keeps a hidden face.
    const float inner = radius * Inset(sides) * std::cos(kPi / static_cast<float>(2 * bands));
    return [into = Into(at), inner](Vec3 point) { return Length(into(point)) <= inner + kTolerance; };
}

Cover InLathe(std::vector<Vec2> profile, const Placement& at, int sides) {
    return [into = Into(at), profile = std::move(profile), inset = Inset(sides)](Vec3 point) {
        const Vec3 local = into(point);
        const float height = local.y, out = std::hypot(local.x, local.z);
        for (size_t i = 1; i < profile.size(); ++i) {
            const Vec2 below = profile[i - 1], above = profile[i];
            if (height < below.y - kTolerance || height > above.y + kTolerance) continue;
            // A level segment would divide by zero, so it takes its first radius. Between radius
            // 0.252 at height 0.06 and 0.236 at 0.16, a point at 0.11 gets 0.244, times 0.951 for
            // 10 sides: 0.232.
            const float t = above.y > below.y ? Clamp01((height - below.y) / (above.y - below.y)) : 0;
            if (out <= Lerp(below.x, above.x, t) * inset + kTolerance) return true;
        }
        return false;
    };
}

Cover InBevelBox(Vec3 size, float bevel, const Placement& at) {
    return [into = Into(at), half = size / 2.0f, bevel](Vec3 point) {
        // The distance left to the nearest face on each axis. With a bevel of 0.04, a point 0.01
        // and 0.02 from two faces is within the plain box, but the sum of 0.03 puts it beyond the
        // cut edge. The corners of a cut corner have room {0, bevel, bevel} in some order, hence
        // twice the bevel for all three.
        const Vec3 room = half - glm::abs(into(point)) + kTolerance;
        return room.x >= 0 && room.y >= 0 && room.z >= 0 && room.x + room.y >= bevel && room.y + room.z >= bevel &&
               room.x + room.z >= bevel && room.x + room.y + room.z >= 2 * bevel;
    };
}

MeshBuilder Uncovered(const MeshBuilder& part, const std::vector<Cover>& covers) {
    const MeshPtr mesh = part.Build();
    const auto colorOf = [&](uint32_t index) {
        const auto& rgba = mesh->vertices[index].color;
        return Color{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
    };
    MeshBuilder kept;
    for (const Mesh::Part& run : mesh->parts) {
        kept.Slot(run.slot);
        const int end = run.firstIndex + run.indexCount;
        for (int i = run.firstIndex; i < end; i += 3) {
            // `Build` gives each face corners of its own, and starts both halves of a quad at the first.
            const uint32_t first = mesh->indices[i];
            const bool quad = i + 3 < end && mesh->indices[i + 3] == first;
            if (quad) i += 3;
            const std::span corners(mesh->vertices.begin() + first, quad ? 4 : 3);
            // One cover must hold all the corners: a face that reaches from one cover into another
            // stays.
            const bool hidden = std::ranges::any_of(covers, [&](const Cover& inside) {
                return std::ranges::all_of(corners,
                                           [&](const Mesh::Vertex& corner) { return inside(corner.position); });
            });
            if (hidden) continue;
            kept.Glow(corners[0].glow / 127.0f);
            if (quad) {
                // The first and third corners carry the two ends of a quad's fade.
                kept.Fade(corners[0].position, corners[1].position, corners[2].position, corners[3].position,
                          colorOf(first), colorOf(first + 2));
            } else {
                kept.Triangle(corners[0].position, corners[1].position, corners[2].position, colorOf(first));
            }
        }
    }
    // Back to plain and dark, so that what a caller chains on does not inherit the last face's
    // state.
    return std::move(kept.Slot(kPlain).Glow(0));
}

MeshBuilder Face(Color skin, Color brows, const std::vector<Cover>& hair) {
    constexpr int kSkullSides = 12;
    const Placement skull{kHeadCentre, kZero, {1, 0.94f, 0.96f}};
    MeshBuilder features;
    features.Glow(0.35f);
    // `side` mirrors each pair, but the 0.008 of the white glint shifts both eyes' glints the same
    // way, as one light would.
    for (const float side : kSides) {
        features
            .Sphere(0.036f, palette::kInk, {{side * 0.09f, 0.215f, 0.212f}, {0, side * 20, 0}, {0.85f, 1.25f, 0.5f}}, 6)
            .Box({0.018f, 0.02f, 0.01f}, kWhite, {{side * 0.09f + 0.008f, 0.232f, 0.23f}})
            .Box({0.07f, 0.016f, 0.02f}, brows, {{side * 0.095f, 0.29f, 0.205f}, {0, side * 20, side * 3}})
            .Sphere(0.036f, Lerp(skin, palette::kCoral, 0.4f),
                    {{side * 0.145f, 0.155f, 0.172f}, {14, side * 38, 0}, {1, 0.7f, 0.4f}}, 6);
    }
    features.Sphere(0.026f, Lerp(skin, palette::kCoral, 0.2f), {{0, 0.175f, 0.235f}}, 5)
        .Extrude({{-0.052f, 0}, {0.052f, 0}, {0.034f, -0.032f}, {0, -0.044f}, {-0.034f, -0.032f}}, 0.03f, Rgb(0x9E2B45),
                 {{0, 0.138f, 0.212f}, {26, 0, 0}});
    // The hair trims the skull and the skull trims the sunken backs of the features; the features
    // are not tested against the hair.
    MeshBuilder head = Uncovered(MeshBuilder().Sphere(kHeadRadius, skin, skull, kSkullSides), hair);
    return std::move(head.Append(Uncovered(features, {InSphere(kHeadRadius, skull, kSkullSides)})));
}

void AddGoggles(MeshBuilder& head, float height, float radius, Color strap, Color lens) {
    // The strap's ends lie within the hat.
    head.Append(MeshBuilder().Cylinder(radius, 0.055f, strap, {}, 12).Filter([](Vec3, Vec3 normal) {
        return std::abs(normal.y) < 0.9f;
    }),
                {{0, height - 0.027f, 0}});
    for (const float side : kSides) {
        const Vec3 turn{-10, side * 18, 0};
        // The lens ends about 6 mm before its frame: 0.016 + 0.01 past the radius against 0.035 -
        // 0.015.
        head.BevelBox({0.17f, 0.125f, 0.07f}, 0.03f, strap, {{side * 0.075f, height, radius - 0.015f}, turn})
            .Glow(0.6f)
            .Box({0.125f, 0.075f, 0.02f}, lens, {{side * 0.078f, height + 0.005f, radius + 0.016f}, turn})
            .Glow(0);
    }
}

std::vector<Vec2> BandProfile(float radius, float bottom, float height) {
    const float edge = height * 0.28f, top = bottom + height;
    return {{radius - edge, bottom}, {radius, bottom + edge}, {radius, top - edge}, {radius - edge, top}};
}

void AddBand(MeshBuilder& mesh, float radius, float bottom, float height, Color color, const Placement& at) {
    mesh.Append(MeshBuilder().Lathe(BandProfile(radius, bottom, height), color, {}, 10).Filter([](Vec3, Vec3 normal) {
        // The sloping edges have a normal of about 0.7 in y and stay; only the level ends go.
        return std::abs(normal.y) < 0.99f;
    }),
                at);
}

MeshBuilder Jacket(float width, Color trousers, Color trim) {
    const Placement flattened{.scale = {1, 1, 0.82f}};
    const std::vector<Vec2> coat{{width * 0.98f, 0.06f}, {width * 1.05f, 0.13f}, {width * 0.96f, 0.19f},
                                 {width * 1.04f, 0.26f}, {width * 0.98f, 0.37f}, {width * 0.55f, 0.46f}};
    constexpr float kHem = 0.02f, kHemHeight = 0.06f;
    // The coat and the hem band are drawn below with these same profiles, scale and 10 sides.
    MeshBuilder torso =
        Uncovered(MeshBuilder().Sphere(width * 0.92f, trousers, {{0, 0.01f, 0}, kZero, {1, 0.62f, 0.85f}}),
                  {InLathe(coat, flattened, 10), InLathe(BandProfile(width * 1.06f, kHem, kHemHeight), flattened, 10)});
    AddBand(torso, width * 1.06f, kHem, kHemHeight, trim, flattened);
    // At a width of 0.2 the strip's front is at 0.175, just past the coat's widest 0.172. From a
    // width of about 0.25 the coat's bulges would swallow it.
    torso.Box({0.022f, 0.28f, 0.03f}, trim, {{0, 0.22f, width * 0.8f}})
        .Slot(kDyed)
        .Lathe(coat, kCloth, flattened, 10)
        .Slot(kPlain);
    return torso;
}

MeshPtr UpperSleeve(float radius) {
    // Tapers on past both ends of the bone, by 0.9 and 0.8 of the radius, to fill the bends at the
    // joints.
    return MeshBuilder()
        .Slot(kDyed)
        .Lathe({{radius * 0.6f, -radius * 0.9f},
                {radius * 1.1f, 0},
                {radius, skeleton::kUpperArm},
                {radius * 0.5f, skeleton::kUpperArm + radius * 0.8f}},
               kCloth, {.rotation = kAlongZ})
        .Build();
}

MeshPtr SleeveAndMitten(float radius) {
    constexpr float kWrist = skeleton::kForearm - 0.07f;
    const Placement mitten{{0, 0, skeleton::kForearm}, kZero, {0.85f, 1, 1.15f}};
    const float mittenRadius = radius * 1.22f;
    MeshBuilder sleeve;
    // The pieces overlap: the sleeve ends at 0.16, the cuff runs from 0.15 to 0.2, and a mitten
    // for radius 0.068 begins near 0.175.
    sleeve.Limb(kZero, {0, 0, kWrist - 0.04f}, radius, radius * 0.92f, kCloth, 6)
        .Limb({0, 0, kWrist - 0.05f}, {0, 0, kWrist}, radius * 1.1f, radius * 1.1f, kClothShade, 6)
        .Sphere(radius * 0.52f, kClothDark, {{0, -radius * 1.1f, skeleton::kForearm - 0.02f}}, 5);
    return MeshBuilder()
        .Slot(kDyed)
        .Append(Uncovered(sleeve, {InSphere(mittenRadius, mitten, 6)}))
        .Sphere(mittenRadius, kClothDark, mitten, 6)
        .Build();
}

MeshPtr Thigh(float radius, Color color) {
    return MeshBuilder()
        .Lathe({{radius * 0.6f, -radius * 0.6f},
                {radius * 1.05f, 0.03f},
                {radius * 0.95f, skeleton::kThigh},
                {radius * 0.5f, skeleton::kThigh + radius * 0.75f}},
               color, {.rotation = kAlongZ})
        .Build();
}

MeshPtr Shin(float radius, Color color, Color cuff) {
    constexpr float kHem = skeleton::kShin - 0.07f;
    return MeshBuilder()
        .Limb(kZero, {0, 0, kHem}, radius * 0.92f, radius * 0.95f, color, 8)
        .Limb({0, 0, kHem}, {0, 0, skeleton::kShin}, radius * 1.02f, radius * 0.85f, cuff, 8)
        .Build();
}

MeshPtr Boot(Color color, Color strap) {
    const Placement shell{{0, -0.055f, 0.04f}};
    const Vec3 shellSize{0.16f, 0.11f, 0.27f};
    constexpr float kBevel = 0.04f;
    // The ankle ball loses what the shell encloses. Sole and strap are wider than the shell by 5
    // and 10 mm, so their sides stay in sight.
    return Uncovered(MeshBuilder().Sphere(0.085f, color, {{0, -0.01f, 0}}, 6), {InBevelBox(shellSize, kBevel, shell)})
        .BevelBox(shellSize, kBevel, color, shell)
        .Box({0.165f, 0.03f, 0.27f}, palette::kInk, {{0, -0.105f, 0.04f}})
        .Box({0.17f, 0.1f, 0.04f}, strap, {{0, -0.042f, 0.1f}})
        .Build();
}

MeshPtr Wings(const std::vector<std::vector<Vec2>>& feathers) {
    MeshBuilder wings;
    wings.Glow(0.8f);
    // 162 is 180 - 18: this turn sends the outline to -x and sweeps it back as far as the other,
    // with no reflection to turn its faces inside out.
    for (const float yaw : {18.0f, 162.0f}) {
        bool light = true;
        for (const auto& feather : feathers) {
            wings.Extrude(feather, light ? 0.03f : 0.02f, light ? kCloth : Rgb(0xF0DCD2), {.rotation = {0, yaw, 0}});
            light = !light;
        }
    }
    return wings.Build();
}

}  // namespace outfit
