#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiElement.h"

/// A burst of flat, tumbling particles from the middle of its rectangle, for the interface, where a `ParticleSystem`
/// does not show. They may fly beyond the rectangle. It runs in real time.
class UiParticles : public UiElement {
public:
    /// Plays it, when an animator on its object sends this.
    static constexpr const char* kPlayMessage = "Burst";

    Sprite sprite;  // empty: slips of paper
    std::vector<Color> palette{kWhite};
    int count = 40;
    float lifetime = 1.5f;  // seconds, at most
    float speed = 700;      // units a second, at most
    float size = 16;        // units, at most
    float spread = 180;     // degrees to either side of straight up
    float drag = 3;         // the speed falls to a third in 1 / drag seconds
    float fall = 150;       // units a second at which they end up sinking
    bool playOnEnable = true;

    void Play();
    void Stop() { particles.clear(); }
    bool IsPlaying() const { return !particles.empty(); }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void OnMessage(std::string_view name) override;
    void Draw(UiPainter& painter, const UiState& state) override;

private:
    struct Particle {
        Vec2 velocity;
        Color color;
        float lifetime, size;
        float spin;  // radians a second
    };

    std::vector<Particle> particles;
    float age = 0;
    RandomStream random{1};
};
