/*
 * Builds the hero's particle systems and ribbons as child objects and stores most of them in the
 * component that will use them. Small helpers stack up: AddStream makes a quiet emitter, AddBurst
 * turns that into a single puff, and AddSparkles, AddPrize and AddHoop refine the puff. Each layer
 * writes over settings of the one below, so a caller's own values have to come after the helper
 * call. The board's effects, the aura's and the fever flames go to PlayerEffectComp and
 * FeverComponent, while each hand gets a HandsEffect of its own.
 */
#include "content/hero/HeroEffects.h"

#include "content/Palette.h"
#include "content/hero/Hero.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/player/components/FeverComponent.h"
#include "game/player/effects/HandsEffect.h"
#include "game/player/effects/PlayerEffectComp.h"

using namespace palette;
using Look = ParticleSystem::Look;
using Shape = ParticleSystem::Shape;

namespace {

// Most of these play against white snow, so they are solid colours rather than added light.
constexpr Color kFlame = Rgb(0xFF7A2F);
constexpr Color kIce = Rgb(0x58C4FF);
constexpr Color kPowderShade = Rgb(0xC9DCFA);

/// Emits for as long as it plays, and leaves its particles behind.
ParticleSystem& AddStream(SceneObject& parent, std::string name, float rate, Vec3 position = kZero) {
    auto& stream = parent.AddChild(std::move(name), {position}).Add<ParticleSystem>();
    // Nothing is emitted when the object is enabled; the system waits to be started. AddHandEffect
    // turns this back on for its sparks.
    stream.playOnEnable = false;
    stream.rate = rate;
    stream.sizeOverLife = {1, 0.8f, 0};
    return stream;
}

/// One puff that travels with the hero; left behind, it would be out of the picture at once.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, int count, Vec3 position = kZero) {
    // The rate of 0 silences the steady stream, so the `count` particles of the burst below are
    // all that comes out.
    ParticleSystem& burst = AddStream(parent, std::move(name), 0, position);
    burst.loop = false;
    burst.duration = 0.05f;
    burst.bursts = {{.count = count}};
    // This undoes what AddStream leaves in place: the particles now move with their object.
    burst.worldSpace = false;
    burst.lifetime = {0.35f, 0.55f};
    burst.drag = 4;
    return burst;
}

// Overwrites sprite, colour, size and spin, so a caller that wants another size has to set it
// afterwards. Sizes run from 60% of `size` up to `size`: 0.42 gives about 0.25 to 0.42.
void Twinkle(ParticleSystem& system, Color color, float size) {
    system.sprite = Sprite::Load("effects/sparkle");
    system.startColor = color;
    system.size = {size * 0.6f, size};
    system.spin = {-180, 180};
}

// Has no position parameter: the sparkles start around the parent's origin, and a caller that
// wants them elsewhere moves the object, as AddBlockEffects does.
ParticleSystem& AddSparkles(SceneObject& parent, std::string name, int count, Color color) {
    ParticleSystem& sparkles = AddBurst(parent, std::move(name), count);
    Twinkle(sparkles, color, 0.42f);
    sparkles.radius = 0.35f;
    sparkles.speed = {2, 4.5f};
    return sparkles;
}

/// A picture of what he picked up, which swells over his head amid sparkles.
ParticleSystem& AddPrize(SceneObject& parent, std::string name, const std::string& icon, Color glitter) {
    ParticleSystem& prize = AddBurst(parent, std::move(name), 1, {0, 1.1f, 0});
    prize.sprite = Sprite::Load("icons/" + icon);
    prize.shape = Shape::Cone;
    // With no spread the single picture goes straight along the cone's axis instead of off to one
    // side.
    prize.spread = 0;
    prize.speed = 4;
    prize.lifetime = 0.9f;
    prize.size = 0.9f;
    // The picture starts at a fifth of its size, overshoots to 1.15, settles at 1 and shrinks to
    // 0.6 at the end, where AddStream's curve would have let it dwindle to nothing.
    prize.sizeOverLife = {0.2f, 1.15f, 1, 1, 1, 0.6f};
    // The glitter hangs under the prize's own object, so it shares the place over his head. Only
    // the prize is returned.
    AddSparkles(prize.Object(), "Glitter", 14, glitter);
    return prize;
}

/// Beads that fly out level, in a widening hoop.
ParticleSystem& AddHoop(SceneObject& parent, std::string name, Color color, Vec3 position = kZero) {
    ParticleSystem& hoop = AddBurst(parent, std::move(name), 36, position);
    hoop.look = Look::Disc;
    hoop.shape = Shape::Ring;
    hoop.radius = 0.5f;
    // No spread keeps the beads in the plane of the ring, moving straight out from its centre.
    hoop.spread = 0;
    hoop.speed = 7;
    hoop.size = {0.12f, 0.2f};
    hoop.startColor = color;
    return hoop;
}

/// A stream from a circle around his knees, which travels with him.
ParticleSystem& AddHalo(SceneObject& aura, std::string name, float rate, float radius) {
    ParticleSystem& halo = AddStream(aura, std::move(name), rate, {0, -0.4f, 0});
    // The ring has to move with him; in world space a running hero would leave it behind as a
    // trail.
    halo.worldSpace = false;
    halo.shape = Shape::Ring;
    halo.radius = radius;
    return halo;
}

// Sets look, colours, size, spin, gravity and lifetime, but not shape, speed or rate, which stay
// with the caller. It replaces the lifetime that AddBurst chose, so it has to run after that
// helper and before any size of the caller's own.
void MakePowder(ParticleSystem& system) {
    system.look = Look::Mesh;
    system.palette = {kWhite, kWhite, kPowderShade};
    system.size = {0.07f, 0.2f};
    system.spin = {90, 360};
    system.gravity = {0, -9, 0};
    system.lifetime = {0.35f, 0.6f};
}

// `side` is -1 or 1 and mirrors both the place and the throw: -1 puts the emitter at x = -0.2 and
// sends the powder towards -x. The emitter sits in a child of the named object, and no reference
// to it goes into PlayerEffectComp.
void AddSpray(SceneObject& effect, const char* name, float side) {
    ParticleSystem& spray = AddStream(effect.AddChild(name, {{side * 0.2f, 0.05f, -0.3f}}), "Drift_Particle", 130);
    MakePowder(spray);
    spray.shape = Shape::Box;
    spray.box = {0.1f, 0.05f, 0.9f};
    spray.direction = {side, 1.1f, 0};
    spray.speed = {2, 5};
    spray.wind = {0, 0, 5};  // dragged along by the board
}

// The tint comes from the material, while the colour keys are white and carry only the fade, from
// 0.8 opaque at the start to clear at the end.
TrailRenderer& AddRibbon(SceneObject& parent, std::string name, Vec3 position, float width, Color color) {
    auto& ribbon = parent.AddChild(std::move(name), {position}).Add<TrailRenderer>();
    ribbon.material = MakeMaterial("ribbon", color, Shading::Unlit, Blending::Alpha);
    ribbon.colors = {{{0, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}}};
    ribbon.width = width;
    ribbon.tailWidth = 0.2f;
    ribbon.time = 0.3f;
    return ribbon;
}

void AddBlockEffects(SceneObject& aura, PlayerEffectComp& effects) {
    // The block throws shards of its own; these stars take the hero's colour.
    ParticleSystem& cheer = AddSparkles(aura, "Correct Color", 12, kWhite);
    // Moves the burst up and forward, then the next lines replace the speed and size that
    // AddSparkles gave it.
    cheer.Object().SetLocalPosition({0, 0.2f, 0.9f});
    cheer.speed = {5, 9};
    cheer.size = {0.35f, 0.6f};
    effects.CorrectColorParticle = cheer;

    ParticleSystem& stars = AddBurst(aura, "Wrong Color", 7, {0, 0.8f, 0});
    stars.sprite = Sprite::Load("icons/star");
    stars.shape = Shape::Ring;
    stars.radius = 0.25f;
    stars.spread = 35;
    stars.speed = {3, 4.5f};
    stars.size = {0.26f, 0.4f};
    stars.spin = {-360, 360};
    stars.lifetime = {0.6f, 0.8f};
    // The impact is a child of the stars, so its offset counts from them: 0.8 - 0.6 puts it 0.2
    // above the aura's origin and 0.5 ahead.
    ParticleSystem& impact = AddBurst(stars.Object(), "Impact", 14, {0, -0.6f, 0.5f});
    impact.look = Look::Streak;
    impact.startColor = kInk;
    impact.radius = 0.4f;
    impact.speed = {7, 11};
    impact.size = 0.06f;
    impact.lifetime = 0.22f;
    effects.WrongColorParticle = stars;
}

// Two bursts, both left without a colour of their own beyond the hoop's white: a level hoop near
// his feet and a cone of drops that gravity pulls down again.
void AddColorEffects(SceneObject& aura, PlayerEffectComp& effects) {
    effects.ColorInParticle = AddHoop(aura, "Color In", kWhite, {0, -0.5f, 0});

    ParticleSystem& drops = AddBurst(aura, "Color In Dust", 18);
    drops.look = Look::Disc;
    drops.shape = Shape::Cone;
    drops.radius = 0.45f;
    drops.spread = 45;
    drops.speed = {3, 7};
    drops.gravity = {0, -5, 0};
    drops.size = {0.08f, 0.22f};
    effects.ColorInDustParticle = drops;
}

// The coins differ in colour and in number of sparkles, 7, 5 and 4. The other finds share AddPrize
// and differ only in icon and glitter, so a new one needs a picture under "icons/" and a field in
// PlayerEffectComp.
void AddPickupEffects(SceneObject& aura, PlayerEffectComp& effects) {
    effects.GoldParticle = AddSparkles(aura, "Gold", 7, kSun);
    effects.SilverParticle = AddSparkles(aura, "Silver", 5, Rgb(0x9DB4D8));
    effects.BronzeParticle = AddSparkles(aura, "Bronze", 4, Rgb(0xE08A4A));
    effects.HeartParticle = AddPrize(aura, "Heart", "heart", kCoral);
    effects.jewelParticle = AddPrize(aura, "Jewel", "jewel", kViolet);
    effects.ArtifactParticle = AddPrize(aura, "Artifact", "artifact", kTeal);
    effects.Min5BoxParticle = AddPrize(aura, "Wooden Box", "box_wood", kFlame);
    effects.Min30BoxParticle = AddPrize(aura, "Silver Box", "box_silver", kIce);
    effects.Min120BoxParticle = AddPrize(aura, "Golden Box", "box_gold", kSun);
    effects.Min360BoxParticle = AddPrize(aura, "Magic Box", "box_magic", kViolet);
    effects.MagneticStart = AddPrize(aura, "Magnetic Start", "magnet", kIce);

    ParticleSystem& pull = AddHalo(aura, "Magnetic Working", 60, 2.2f);
    pull.look = Look::Streak;
    pull.spread = 0;
    // A negative speed runs the ring's outward motion backwards, so the streaks close in on him.
    // In 0.38 s they cover about 1.7 of the 2.2 radius and vanish roughly 0.5 from the centre,
    // before they would cross and fly out again.
    pull.speed = -4.5f;
    pull.lifetime = 0.38f;
    pull.size = 0.07f;
    pull.sizeOverLife = {0, 1, 1, 0.3f};
    pull.palette = {kIce, kCoral};
    effects.MagneticWorking = pull;
}

ParticleSystem& AddFlames(SceneObject& aura) {
    ParticleSystem& flames = AddHalo(aura, "Fever Flames", 90, 0.5f);
    flames.look = Look::Disc;
    flames.spread = 50;
    flames.speed = {0.5f, 1.8f};
    // Since the flames move with the hero, they would stand around him like a ring without this
    // wind, which sweeps them backwards and slightly up.
    flames.wind = {0, 0.6f, -4};
    flames.lifetime = {0.25f, 0.45f};
    flames.size = {0.1f, 0.26f};
    flames.palette = {kSun, kFlame, Rgb(0xFFE98A)};
    return flames;
}

}  // namespace

void AddBoardEffects(SceneObject& effect, PlayerEffectComp& effects) {
    AddSpray(effect, "Drift_left", -1);
    AddSpray(effect, "Drift_right", 1);

    SceneObject& jumpTrail = effect.AddChild("Jump trail");
    AddRibbon(jumpTrail, "Nose", {0, 0.1f, 0.75f}, 0.12f, kWhite);
    AddRibbon(jumpTrail, "Tail", {0, 0.1f, -0.75f}, 0.12f, kWhite);
    // Both ribbons hang under one object that starts switched off, so activating "Jump trail"
    // shows the pair together.
    jumpTrail.SetActive(false);

    // Stays in world space, so the dust lies where it fell. The box is 1.5 long, nearly the length
    // of a board.
    ParticleSystem& dust = AddStream(effect, "Board Dust", 45);
    dust.look = Look::Disc;
    dust.shape = Shape::Box;
    dust.box = {0.4f, 0.05f, 1.5f};
    dust.direction = kDown;
    dust.speed = {0.2f, 1};
    dust.lifetime = {0.3f, 0.55f};
    dust.size = {0.05f, 0.14f};
    effects.BoardDustParticle = dust;

    ParticleSystem& sparks = AddStream(effect, "Line Run", 110, {0, 0, -0.3f});
    // Unlike the dust, the sparks keep with the board; their direction throws them back and up,
    // and gravity bends them down.
    sparks.worldSpace = false;
    sparks.look = Look::Streak;
    sparks.shape = Shape::Cone;
    sparks.direction = {0, 0.6f, -1};
    sparks.spread = 55;
    sparks.speed = {3, 7};
    sparks.gravity = {0, -10, 0};
    sparks.lifetime = {0.15f, 0.35f};
    sparks.size = 0.06f;
    sparks.stretch = 0.05f;
    sparks.palette = {kSun, kFlame};
    effects.LineRunParticle = sparks;
}

void AddAuraEffects(SceneObject& aura, PlayerEffectComp& effects, FeverComponent& fever) {
    AddBlockEffects(aura, effects);
    AddColorEffects(aura, effects);
    AddPickupEffects(aura, effects);
    // The flames belong to FeverComponent; the other systems built here go to PlayerEffectComp.
    fever.FeverParticle = AddFlames(aura);

    ParticleSystem& flip = AddStream(aura, "Flip", 55);
    Twinkle(flip, kWhite, 0.45f);
    flip.worldSpace = false;
    flip.palette = {kSun, kTeal, kCoral};
    flip.radius = 1;
    flip.speed = {1, 2.5f};
    flip.lifetime = {0.3f, 0.5f};
    effects.FlipParticle = flip;

    ParticleSystem& landing = AddBurst(aura, "Landing", 44, {0, -0.8f, 0});
    // Has to come before the size below, which replaces the powder's 0.07 to 0.2 with larger
    // grains. The drag from AddBurst stays in force.
    MakePowder(landing);
    landing.shape = Shape::Ring;
    landing.radius = 0.5f;
    landing.spread = 40;
    landing.speed = {3, 8};
    landing.wind = {0, 0, -3};
    landing.size = {0.1f, 0.28f};
    effects.LandingParticle = landing;
}

// Adds the HandsEffect and hands it one ribbon and one spark system, both children of this hand,
// so call it once for each hand.
void AddHandEffect(SceneObject& hand) {
    auto& effect = hand.Add<HandsEffect>();
    effect.trail = AddRibbon(hand, "Trail", kZero, 0.08f, kSun);
    ParticleSystem& sparks = AddStream(hand, "Sparks", 14);
    Twinkle(sparks, kSun, 0.2f);
    // Overrides AddStream, so these sparks run as soon as the hand is enabled.
    sparks.playOnEnable = true;
    sparks.speed = 0.4f;
    sparks.wind = {0, 0, 6};
    effect.ps = sparks;
}

void AddFeverStreaks(SceneObject& camera) {
    // They start on a hoop ahead of the lens and rush past it, so that they cross only the edges of the picture.
    ParticleSystem& streaks = AddStream(camera, "Fever Particle", 150, {0, 0, 5});
    // Narrows the hoop to an upright oval: the radius of 2.5 stays as it is vertically but becomes
    // 1.55 to the sides.
    streaks.Object().SetLocalScale({0.62f, 1, 1});
    streaks.worldSpace = false;
    streaks.look = Look::Streak;
    streaks.shape = Shape::Ring;
    streaks.direction = kBack;
    streaks.radius = 2.5f;
    streaks.spread = 88;
    streaks.speed = {8, 13};
    streaks.lifetime = 0.3f;
    streaks.stretch = 0.15f;
    streaks.size = {0.04f, 0.09f};
    streaks.sizeOverLife = {0, 1, 1, 1};
    streaks.palette = {kWhite, kSun, kFlame};
}
