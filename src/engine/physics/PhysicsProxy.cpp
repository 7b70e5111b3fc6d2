/*
 * Keeps one collider's Bullet shape, pose and face planes in step with its scene object, and
 * measures distances and rays against them. Refresh takes the pose every time but rebuilds the
 * shape only on request or when the scale changes. GapTo works on the Bullet shape, whereas
 * Raycast uses the planes, or the radius for a sphere, whose list of faces is empty.
 */
#include "engine/physics/PhysicsProxy.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/scene/SceneObject.h"

namespace {
constexpr float kMargin = 0.001f;  // metres; Bullet's default rounds a ramp's foot into a bump
}

void PhysicsProxy::Refresh() {
    const SceneObject& object = collider.Object();
    const Quat rotation = object.Rotation();
    pose = btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(object.ToWorld(collider.center)));

    // The lower bound keeps a flattened or mirrored object from giving a shape of zero or negative
    // size.
    const Vec3 worldScale = glm::max(object.WorldScale(), Vec3(kMargin));
    if (!reshape && Distance(worldScale, scale) < kMargin) return;
    scale = worldScale;
    reshape = false;
    BuildShape();
    // BuildShape has already freed the old shape, to which the solid still points. The rejoin then
    // builds a new solid, with inertia to match.
    if (solid) solid->setCollisionShape(shape.get());
    rejoin = true;
}

void PhysicsProxy::BuildShape() {
    faces.clear();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A ball stays round, so the largest axis decides: radius 0.5 at scale (1, 2, 1) becomes
        // 1.
        shape = std::make_unique<btSphereShape>(sphere->Radius() * std::max({scale.x, scale.y, scale.z}));
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The margin is taken off the half size to get the core, so even a box of thickness 0
        // keeps a core.
        const Vec3 half = glm::max(box->size * scale / 2.0f, Vec3(2 * kMargin));
        shape = std::make_unique<btBoxShape>(ToBullet(half));
        shape->setMargin(kMargin);
        faces = {{kUp, half.y},   {kDown, half.y},    {kRight, half.x},
                 {kLeft, half.x}, {kForward, half.z}, {kBack, half.z}};
    } else {
        BuildHull(dynamic_cast<const HullCollider&>(collider).points);
    }
}

void PhysicsProxy::BuildHull(const std::vector<Vec3>& points) {
    btConvexHullShape measured;
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (const Vec3 point : points) {
        hull->addPoint(ToBullet(point * scale));
        measured.addPoint(ToBullet(point * scale), false);
    }
    // Faces on the shape itself would switch Bullet to its slower clipping of polyhedra.
    measured.initializePolyhedralFeatures();
    const auto& found = measured.getConvexPolyhedron()->m_faces;
    for (int i = 0; i < found.size(); ++i) {
        const btScalar* plane = found[i].m_plane;
        // Bullet's plane is normal · p + d = 0, hence the sign. A top face at y = 1 has d = -1 and
        // offset 1, and a point at y = 3 has height 2 over it.
        faces.push_back({{plane[0], plane[1], plane[2]}, -plane[3]});
    }
    shape = std::move(hull);
}

btDbvtVolume PhysicsProxy::Volume() const {
    btVector3 min, max;
    shape->getAabb(pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

Gap PhysicsProxy::GapTo(const btConvexShape& other, const btTransform& otherPose) const {
    // This measures between the shapes' cores, which their margins surround; a sphere is all margin.
    btGjkEpaSolver2::sResults cores;
    // Fails when the cores themselves overlap; the default Gap has width 0, which callers read as
    // overlapping.
    if (!btGjkEpaSolver2::Distance(shape.get(), pose, &other, otherPose, {0, 1, 0}, cores)) return {};
    const Vec3 normal = Normalized(ToVec3(cores.witnesses[1] - cores.witnesses[0]));
    return {cores.distance - shape->getMargin() - other.getMargin(),
            ToVec3(cores.witnesses[0]) + normal * shape->getMargin(), normal};
}

std::optional<RayHit> PhysicsProxy::Raycast(Ray ray, float distance) const {
    const Vec3 origin = ToVec3(pose.invXform(ToBullet(ray.origin)));
    // A vector times the basis applies the inverse rotation. The pose has no scale, so distances
    // along the ray hold in both spaces.
    const Vec3 direction = ToVec3(ToBullet(ray.direction) * pose.getBasis());
    // Enter starts negative and stays so when the ray begins inside, which the check at the end
    // turns into a miss.
    float enter = -1, leave = distance;
    Vec3 normal = kZero;
    if (faces.empty()) {
        const float radius = shape->getMargin(), along = -Dot(origin, direction);
        const float halfChordSquared = radius * radius - Dot(origin, origin) + along * along;
        if (halfChordSquared < 0) return std::nullopt;
        enter = along - std::sqrt(halfChordSquared);
        normal = Normalized(origin + direction * enter);
    }
    // The ray is inside between the last face it enters and the first it leaves. From y = 3
    // straight down onto a box of half size 1, the top gives enter 2 and the bottom leave 4, a hit
    // at 2; a distance of 1 would cap leave at 1 and miss.
    for (const Face& face : faces) {
        const float height = face.Height(origin), descent = -Dot(face.normal, direction);
        if (descent == 0) {
            if (height > 0) return std::nullopt;
        } else if (descent < 0) {
            leave = std::min(leave, height / descent);
        } else if (height / descent > enter) {
            enter = height / descent;
            normal = face.normal;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return RayHit{collider, ray.origin + ray.direction * enter, ToVec3(pose.getBasis() * ToBullet(normal)), enter};
}
