/*
 * Turns the living particles of a system into quads, ovals and meshes in a draw queue. Submit
 * settles what the particles have in common, the matrix and the tint, and SubmitParticle works out
 * place, size, colour and angle of one particle from its birth values and its age. Nothing here
 * changes the system, so the same ages and view give the same picture.
 */
#include "engine/render/DrawQueue.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kFullSizeDepth = 4;  // metres; what drifts nearer to the camera shrinks, so as not to fill the screen

float SampleCurve(const std::vector<float>& values, float share) {
    if (values.empty()) return 1;
    // The values lie at even steps over 0 to 1. With {0, 1, 1, 0} a share of 1/6 gives place 0.5,
    // halfway between the first two, so 0.5. At share 1 `before` is already the last index, hence
    // the min on the next one.
    const float place = Clamp01(share) * (values.size() - 1);
    const size_t before = static_cast<size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

const Mesh& Lump() {
    static const MeshPtr lump = MeshBuilder().Sphere(0.5f, kWhite, {}, 5).Roughen(0.08f).Build();
    return *lump;
}

/// An untextured oval: cheaper to fill than a picture of one.
template <int kSides>
void SubmitOval(DrawQueue& queue, const DrawQueue::Style& style, Vec3 center, Vec3 right, Vec3 up, Color color) {
    static const auto rim = [] {
        std::array<Vec2, kSides> points;
        for (int i = 0; i < kSides; ++i) points[i] = {std::cos(2 * kPi * i / kSides), std::sin(2 * kPi * i / kSides)};
        return points;
    }();
    std::array<DrawQueue::Vertex, (kSides - 2) * 3> triangles;
    auto next = triangles.begin();
    // A fan around rim point 0: eight sides make six triangles, 18 vertices.
    for (int i = 1; i + 1 < kSides; ++i) {
        for (int corner : {0, i, i + 1}) *next++ = {center + right * rim[corner].x + up * rim[corner].y, {0, 0}, color};
    }
    queue.AddTriangles(style, triangles);
}

}  // namespace

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (particles.empty()) return;
    // Particles of a world-space system were moved into the world at birth; applying the object's
    // matrix here would move them twice.
    const Mat4 space = worldSpace ? Mat4(1) : Object().DrawMatrix();
    const Color tint = material ? material->Tint() : kWhite;
    for (const Particle& particle : particles) SubmitParticle(queue, particle, space, tint);
}

void ParticleSystem::SubmitParticle(DrawQueue& queue, const Particle& particle, const Mat4& space, Color tint) const {
    const Viewpoint& view = queue.View();
    const float life = particle.age / particle.lifetime;
    const Vec3 center = space * Vec4(PositionOf(particle, particle.age), 1);
    // At a depth of 2 m a particle has half its size, and behind the camera it has none, so the
    // check below drops it.
    const float nearness = worldSpace ? Clamp01(view.Depth(center) / kFullSizeDepth) : 1;
    const float half = particle.size * SampleCurve(sizeOverLife, life) * Length(space[0]) * nearness / 2;
    // A streak skips the view test because this box covers only its head, while its tail may still
    // be in view.
    if (half <= 0 || (look != Look::Streak && !view.Sees({center, Vec3(half)}, true))) return;

    const Color fade =
        colorOverLife.keys.empty() ? kWhite.WithAlpha(Clamp01(3 - 3 * life)) : colorOverLife.Evaluate(life);
    const Color color = particle.color * fade * tint;
    // The starting angle comes from the random axis, so it stays the same from frame to frame.
    // Without spin the picture stays upright.
    const float angle = particle.spin == 0 ? 0 : particle.axis.x * 180 + particle.spin * particle.age;
    DrawQueue::Style style{.texture = sprite.texture.get(), .additive = additive};

    switch (look) {
        case Look::Dot: {
            if (!sprite) style.texture = Texture::SoftDot().get();
            const Quat turn = AngleAxis(angle, view.forward);
            return queue.AddQuad(style, center, turn * view.right * half, turn * view.up * half, color, sprite.uv);
        }
        case Look::Disc:
            return SubmitOval<8>(queue, {.additive = additive}, center, view.right * half, view.up * half, color);
        case Look::Confetti:
        case Look::Leaf: {
            const Quat turn = AngleAxis(angle + particle.axis.y * 180, particle.axis);
            if (look == Look::Leaf)
                return SubmitOval<6>(queue, style, center, turn * kRight * half, turn * kUp * (half / 2), color);
            return queue.AddQuad(style, center, turn * kRight * half, turn * kUp * (sprite ? half : half * 0.6f), color,
                                 sprite.uv);
        }
        case Look::Streak: {
            // Half the flight of the last `stretch` seconds; the shape is centred that far back so
            // that it ends at the particle.
            const Vec3 along = (center - Vec3(space * Vec4(PositionOf(particle, particle.age - stretch), 1))) / 2.0f;
            const Vec3 across = Normalized(Cross(along, center - view.eye)) * half;
            if (sprite) return queue.AddQuad(style, center - along, across, along, color, sprite.uv);
            // Lengthened by `half` at both ends, so that a slow particle still shows as a diamond
            // about as long as wide.
            return SubmitOval<4>(queue, style, center - along, across, along + Normalized(along) * half, color);
        }
        case Look::Mesh:
            return queue.AddMesh(mesh ? *mesh : Lump(), {&DefaultMaterial(), 1},
                                 Compose(center, AngleAxis(angle, particle.axis), Vec3(half * 2)), color);
    }
}
