#include "content/models/scenery/Distance.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/run/camera/StayUnderCamera.h"

namespace scenery {

Placement OnHorizon(float bearing, float distance, float height, float scale) {
    return {AngleAxis(bearing, kUp) * Vec3(0, height, distance), {0, bearing, 0}, Vec3(scale)};
}

MeshBuilder HorizonRing(int count, float distance, const std::function<MeshBuilder(RandomStream&, int)>& make) {
    RandomStream random(count);
    MeshBuilder ring;
    for (int i = 0; i < count; ++i) {
        const float bearing = 360 * (i + random.Range(0.25f, 0.75f)) / count;
        const Placement at = OnHorizon(bearing, distance * random.Range(0.94f, 1.06f));
        ring.Append(make(random, i), at);
    }
    return ring;
}

namespace {

/// Whether a face of a skyline that stays under the camera can be seen: from within a few metres of its middle, and no
/// higher than a flight takes the camera. What the eye could see only edge on is left out too, for it covers nothing.
bool SeenFromMiddle(Vec3 center, Vec3 normal) {
    constexpr float kReach = 2, kHighest = 14;  // metres
    constexpr float kLeast = 0.01f;             // of the distance: the sine of the flattest angle worth a face
    const float facing = -Dot(normal, center) + kReach * std::abs(normal.x) + kReach * std::abs(normal.z) +
                         kHighest * std::max(normal.y, 0.0f);
    return facing > kLeast * Length(center);
}

}  // namespace

void AddSkyline(SceneObject& holder, const MeshBuilder& layer, float haze, float mistHeight) {
    constexpr float kEyeHeight = 3;
    const MaterialPtr material = MakeMaterial("Skyline");
    material->bends = false;
    material->fogged = false;
    material->SetFloat("_Ratio", haze);
    material->SetFloat("_FogYStartPos", kEyeHeight);
    material->SetFloat("_FogYOffset", mistHeight);
    const bool centred = holder.Get<StayUnderCamera>() != nullptr;
    // In quarters, so that what is behind the camera is culled.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec3 middle = AngleAxis(90.0f * quarter, kUp) * kForward;
        MeshBuilder sector = layer;
        sector.Filter([&](Vec3 center, Vec3) {
            return static_cast<int>(Repeat(std::atan2(center.x, center.z) * kRadToDeg + 45, 360) / 90) % 4 == quarter;
        });
        if (centred) {
            sector.Filter(SeenFromMiddle);
        } else {
            sector.DropFacing(middle, 30);
        }
        holder.AddChild("Skyline").Add<MeshRenderer>(sector.Build(), std::vector{material});
    }
}

MeshBuilder SkyDisc(float radius, Color color, Color halo) {
    constexpr Vec3 kUpright{-90, 0, 0};
    return MeshBuilder()
        .Glow(1)
        .Disc(radius * 1.25f, halo, {{0, 0, 1}, kUpright}, 32)
        .Disc(radius, color, {kZero, kUpright}, 32);
}

ParticleSystem& AddDrift(SceneObject& holder, float rate, Vec3 wind) {
    auto& drift = holder.AddChild("Drift", {{0, 4, 27}}).Add<ParticleSystem>();
    drift.shape = ParticleSystem::Shape::Box;
    drift.box = {22, 16, 38};
    drift.rate = rate;
    drift.prewarm = true;
    drift.lifetime = 2.4f;
    drift.speed = 0;
    drift.wind = wind;
    drift.flutter = 0.35f;
    drift.sizeOverLife = {0, 1, 1, 1, 1, 0};
    drift.colorOverLife = {{{0, kWhite}}};
    return drift;
}

}  // namespace scenery
