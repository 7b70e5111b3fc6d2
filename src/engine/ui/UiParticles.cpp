/*
 * Plays a burst whose particles are not stepped: Play draws their random starting values, and Draw
 * works out each place from those and the shared age alone. OnFrame advances the age and clears
 * the burst at lifetime, which no particle outlives.
 */
#include "engine/ui/UiParticles.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rects.h"
#include "engine/ui/paint/UiPainter.h"

void UiParticles::Play() {
    age = 0;
    particles.resize(count);
    for (Particle& particle : particles) {
        const float angle = random.Range(-spread, spread) * kDegToRad;
        particle = {.velocity = Vec2(std::sin(angle), std::cos(angle)) * speed * random.Range(0.3f, 1),
                    .color = palette.at(random.Int(0, static_cast<int>(palette.size()))),
                    .lifetime = lifetime * random.Range(0.6f, 1),
                    .size = size * random.Range(0.55f, 1),
                    .spin = random.Range(-7, 7)};
    }
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnFrame() {
    age += Time::RealDelta();
    if (age >= lifetime) Stop();
}

void UiParticles::OnMessage(std::string_view name) {
    if (name == kPlayMessage) Play();
}

void UiParticles::Draw(UiPainter& painter, const UiState& state) {
    if (!IsPlaying() || !painter.Enter(*this, state)) return;
    // The integral of exp(-drag * t) from 0 to age: at drag 3 and age 1.5 it is about 0.33, so a
    // start at 700 units a second has covered some 231.
    const float flight = (1 - std::exp(-drag * age)) / drag;  // seconds at the starting speed
    for (const Particle& particle : particles) {
        // Full for three quarters of the particle's life, then down to 0: at nine tenths it is
        // 0.4.
        const float fade = Clamp01((1 - age / particle.lifetime) * 4);
        if (fade <= 0) continue;
        // The difference between age and flight starts at 0 and in the end grows as fast as age,
        // so the sinking sets in gently.
        const Vec2 position = particle.velocity * flight - Vec2(0, fall * (age - flight));
        const float turn = particle.spin * (age + 1);
        // A sprite shrinks as it fades; a slip keeps its width while its height swings between 0.1
        // and 0.65 of that, as if it tumbled.
        const Vec2 extent = sprite ? Vec2(fade) : Vec2(1, 0.1f + 0.55f * std::abs(std::sin(turn * 1.7f)));

        const Mat4 placement = Compose(Vec3(position, 0), Euler(0, 0, turn / kDegToRad), kOne);
        painter.Begin(Object().WorldMatrix() * placement, state.alpha * fade);
        painter.SetColor(particle.color);
        painter.Quad(sprite.texture.get(), Around({0, 0}, extent * particle.size), sprite.uv);
    }
}
