/*
 * Emits particles and lets them age; their places are computed from birth values and age, not
 * stepped. Start arms a round, and OnLateFrame ages the living, has Advance spawn new ones through
 * Spawn and PickLaunch, then removes the expired. A single round goes from Emitting to Fading when
 * its time is up, and to Stopped once its last particle is gone. Stop skips Fading, yet the
 * particles left go on ageing.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kShortestRound = 0.01f;  // seconds
constexpr float kLongestStep = 15;       // metres in a frame; more is a jump, along which nothing is strewn

/// A direction at right angles to `axis`, turned about it.
Vec3 Across(Vec3 axis, float degrees) {
    // The cross product vanishes for parallel vectors, so an axis close to the vertical is crossed
    // with kRight instead of kUp.
    return AngleAxis(degrees, axis) * Normalized(Cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
}

// Gives a unit vector only if both directions are unit vectors at right angles: 0 degrees is
// `from`, 90 is `towards`.
Vec3 Tilted(Vec3 from, Vec3 towards, float degrees) {
    return from * std::cos(degrees * kDegToRad) + towards * std::sin(degrees * kDegToRad);
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->phase = Phase::Stopped;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    const Mat4 emitter = Object().DrawMatrix();
    for (int i = 0; i < count; ++i) Spawn(emitter, 0);
}

bool ParticleSystem::IsPlaying() const {
    return phase != Phase::Stopped;
}

Material& ParticleSystem::OwnMaterial() {
    // The weak pointer remembers which material is the copy. Assigning another one to `material`
    // makes them differ, and the next call copies that one.
    if (!material || material != ownCopy.lock()) {
        material = std::make_shared<Material>(material ? *material : Material());
        ownCopy = material;
    }
    return *material;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{worldSpace ? Object().Position() : kZero};
    for (const Particle& particle : particles) {
        bounds = bounds.Joined({PositionOf(particle, particle.age), Vec3(particle.size / 2)});
    }
    return worldSpace ? bounds : bounds.Transformed(Object().WorldMatrix());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    static uint64_t systemsEnabled = 0;
    // A new seed at each enabling keeps systems with equal settings from sending out identical
    // particles.
    random = RandomStream(++systemsEnabled);
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    phase = Phase::Stopped;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (phase == Phase::Stopped && particles.empty()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Ageing comes before Advance, because Spawn already gives newcomers their age within this
    // frame; the other order would age them twice.
    for (Particle& particle : particles) particle.age += seconds;
    if (phase == Phase::Emitting) Advance(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (phase == Phase::Fading && particles.empty()) phase = Phase::Stopped;
}

void ParticleSystem::Start() {
    if (loop && phase == Phase::Emitting) return;
    phase = Phase::Emitting;
    roundTime = 0;
    owed = 0;
    lastPosition = Object().DrawPosition();
    cold = true;
}

void ParticleSystem::Advance(float seconds) {
    Mat4 emitter = Object().DrawMatrix();
    const Vec3 position = emitter[3];
    if (Distance(position, lastPosition) > kLongestStep) lastPosition = position;
    // With a rate of 10 and a longest lifetime of 2 this makes 20 tries, at ages 0 to 1.9; Spawn
    // drops those that would be dead by then. At rate 0 the loop never runs, so nothing is divided
    // by zero.
    for (int i = 0; cold && prewarm && i < rate * lifetime.max; ++i) Spawn(emitter, i / rate);
    cold = false;

    // The lower limit keeps the loop below moving forward when `duration` is 0.
    const float round = std::max(duration, kShortestRound), until = roundTime + seconds;
    for (float start = 0; start < until && (loop || start == 0); start += round) {
        for (const Burst& burst : bursts) {
            // The window includes its start but not its end, so a burst on the border of two
            // frames fires once. With rounds of 1 s, a frame from 0.9 to 1.1 fires a burst set at
            // 0.05 through the round starting at 1.
            if (start + burst.time >= roundTime && start + burst.time < until) Emit(burst.count);
        }
    }

    // Strewn along the way and over the frame's time, so that a fast emitter leaves no clumps.
    owed += rate * (loop ? seconds : std::min(seconds, round - roundTime));
    // At a rate of 20 and frames of 0.016 s, 0.32 is added each time: the fourth frame reaches
    // 1.28, sends one and keeps 0.28.
    const int count = static_cast<int>(owed);
    owed -= count;
    for (int i = 0; i < count; ++i) {
        const float back = static_cast<float>(i) / count;
        emitter[3] = Vec4(Lerp(position, lastPosition, back), 1);
        Spawn(emitter, back * seconds);
    }

    lastPosition = position;
    roundTime = Repeat(until, round);
    if (!loop && until >= round) phase = Phase::Fading;
}

void ParticleSystem::Spawn(const Mat4& emitter, float age) {
    const float life = Pick(lifetime);
    if (life <= age || ParticleCount() >= maxParticles) return;

    Ray launch = PickLaunch();
    // A w of 0 keeps the emitter's position out of the direction, and normalizing keeps its scale
    // out of the speed. The origin does take the scale.
    if (worldSpace) launch = {emitter * Vec4(launch.origin, 1), Normalized(emitter * Vec4(launch.direction, 0))};
    const Color color = palette.empty() ? kWhite : palette[random.Int(0, static_cast<int>(palette.size()))];
    particles.push_back({.origin = launch.origin,
                         .velocity = launch.direction * Pick(speed),
                         .color = color * startColor,
                         .age = age,
                         .lifetime = life,
                         .size = Pick(size),
                         .spin = Pick(spin),
                         .axis = Normalized(random.InsideUnitSphere())});
}

Ray ParticleSystem::PickLaunch() {
    if (shape == Shape::Sphere) {
        // One random point gives both place and heading, so even with a radius of 0 the particles
        // fly apart.
        const Vec3 point = random.InsideUnitSphere();
        return {point * radius, Normalized(point)};
    }
    const Vec3 axis = Normalized(direction), outwards = Across(axis, random.Range(0, 360));
    if (shape == Shape::Ring) return {outwards * radius, Tilted(outwards, axis, spread * random.Value())};

    // The root spreads the points evenly over the disc: a quarter of them fall within half the
    // radius, which is a quarter of the area.
    const float share = std::sqrt(random.Value());
    const Vec3 heading = Tilted(axis, outwards, spread * share);
    if (shape == Shape::Cone) return {outwards * (radius * share), heading};
    return {box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f), heading};
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, float age) const {
    // Distance covered per unit of starting speed, nearing 1 / drag. With drag 2 at age 1 it is
    // 0.43, and `fallen` is 0.28 instead of 0.5.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    Vec3 position = particle.origin + particle.velocity * coasted + gravity * fallen + wind * age;
    if (flutter > 0) {
        const Vec3 start = particle.axis * 20.0f;
        // Subtracting the sine at age 0 makes the swaying start from nothing, so a particle is
        // born exactly at its origin.
        position += (glm::sin(start + Vec3(2.3f, 1.1f, 1.7f) * age) - glm::sin(start)) * Vec3(1, 0.4f, 1) * flutter;
    }
    return position;
}
