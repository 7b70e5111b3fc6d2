#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

/// Sends out particles from its object. A particle's path is a formula of its age, so it costs nothing until drawn.
class ParticleSystem : public Drawable {
public:
    /// Each particle draws its own value from between the two. One number stands for both.
    struct Range {
        float min, max;

        Range(float value) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}
    };
    struct Burst {
        float time = 0;  // seconds into each round
        int count = 10;
    };
    /// Where particles start and which way they fly, in the object's space.
    enum class Shape {
        Sphere,  // within `radius`, outwards
        Cone,    // within `radius` across `direction`, along it within `spread`
        Box,     // within `box`, along `direction` within `spread`
        Ring,    // at `radius` across `direction`, outwards; `spread` tilts them towards `direction`
    };
    enum class Look {
        Dot,       // a soft glow, or `sprite` where that is set; faces the camera
        Disc,      // round and crisp; faces the camera
        Confetti,  // a tumbling slip of paper, or `sprite` where that is set
        Leaf,      // a tumbling oval: also petals and feathers
        Streak,    // stretched along its flight
        Mesh,      // `mesh`, lit and tumbling. It cannot fade: let it shrink
    };

    // Emission
    bool playOnEnable = true;
    bool loop = true;
    bool prewarm = false;  // starts as if it had been playing for long
    float duration = 1;    // seconds of one round
    float rate = 0;        // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 300;
    bool realTime = false;   // goes on whatever the time scale
    bool worldSpace = true;  // false: the particles move, turn and scale with the object

    // Birth
    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 box = kOne;  // whole size
    Vec3 direction = kUp;
    float spread = 20;  // degrees
    Range lifetime = 1;
    Range speed = 1;    // negative flies inwards
    Range size = 0.2f;  // metres across
    Range spin = 0;     // degrees a second. A particle that spins starts at any angle
    Color startColor;
    std::vector<Color> palette;  // each particle takes one of these, times `startColor`

    // Life
    Vec3 gravity = kZero;             // metres a second squared
    float drag = 0;                   // the speed falls to a third in 1 / drag seconds
    Vec3 wind = kZero;                // metres a second, untouched by drag
    float flutter = 0;                // metres of swaying
    std::vector<float> sizeOverLife;  // factors at even steps from birth to death, such as {0, 1, 1, 0}
    Gradient colorOverLife;           // multiplies; without keys it fades out over the last third

    // Drawing
    Look look = Look::Dot;
    Sprite sprite;
    MeshPtr mesh;           // one metre across; without one, a faceted lump
    float stretch = 0.08f;  // a streak is as long as its flight of that many seconds
    bool additive = false;
    MaterialPtr material;  // its "_Color" tints the living particles too

    /// These three reach the systems below this one's object too. `Play` starts a single round anew, and leaves a
    /// playing loop alone.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emitting, or a single round whose particles still live.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// This system's own copy of `material`, made on first use.
    Material& OwnMaterial();

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 origin, velocity;
        Color color;
        float age, lifetime, size, spin;
        Vec3 axis;  // of its tumbling, and the phases of its swaying
    };
    enum class Phase { Stopped, Emitting, Fading };

    void Start();
    void Advance(float seconds);
    void Spawn(const Mat4& emitter, float age);
    Ray PickLaunch();
    float Pick(Range range) { return random.Range(range.min, range.max); }
    Vec3 PositionOf(const Particle& particle, float age) const;
    void SubmitParticle(DrawQueue& queue, const Particle& particle, const Mat4& space, Color tint) const;

    Transient<std::vector<Particle>> particles;
    Transient<std::weak_ptr<Material>> ownCopy;
    RandomStream random{0};
    Phase phase = Phase::Stopped;
    bool cold = false;  // started, and not yet advanced
    float roundTime = 0;
    float owed = 0;  // the fraction of a particle that `rate` has not sent yet
    Vec3 lastPosition = kZero;
};
