/*
 * Builds the festive parts that the economy screens share: particle bursts, sparkles, chasing
 * lamps and value tiles. The two bursts differ only in how their particles are set up, and come
 * back as references so that a caller can still rename them or stop them from playing on
 * activation.
 */
#include "content/screens/economy/Celebration.h"

#include "content/widgets/Flourish.h"
#include "engine/ui/UiParticles.h"

using namespace widgets;

UiParticles& AddConfetti(SceneObject& parent, const Spot& spot) {
    auto& confetti = AddRect(parent, "Confetti", spot).Add<UiParticles>();
    confetti.palette = {kCoral, kSun, kTeal, kViolet, kWhite, kSky};
    confetti.count = 110;
    confetti.lifetime = 2.4f;
    confetti.speed = 1500;
    confetti.size = 18;
    confetti.spread = 120;
    confetti.drag = 3.4f;
    confetti.fall = 230;
    return confetti;
}

UiParticles& AddStarBurst(SceneObject& parent, const Spot& spot) {
    auto& stars = AddRect(parent, "Star Burst", spot).Add<UiParticles>();
    stars.sprite = Picture("star");
    stars.count = 22;
    stars.lifetime = 0.9f;
    stars.speed = 1100;
    stars.size = 44;
    stars.drag = 4.5f;
    stars.fall = 90;
    return stars;
}

SceneObject& AddTwinkles(SceneObject& parent, const Spot& spot) {
    SceneObject& twinkles = AddRect(parent, "Twinkles", spot);
    // x and y are fractions of the spot and z is the sparkle's size, which also sets its pulse: 54
    // / 36 = 1.5 against 32 / 36 = 0.89, so they drift out of step.
    for (const Vec3 twinkle : {Vec3{0.08f, 0.85f, 40}, {0.92f, 0.72f, 54}, {0.12f, 0.22f, 48}, {0.85f, 0.1f, 32}}) {
        const Spot place = Anchored(Vec2(twinkle), 0, 0, twinkle.z, twinkle.z);
        Pulse(AddIcon(twinkles, "Sparkle", place, "effects/sparkle").Object(), -0.5f, twinkle.z / 36);
    }
    return twinkles;
}

void AddBulb(SceneObject& parent, Vec2 position, float size, int number) {
    constexpr int kPeriod = 3;  // lamps
    constexpr float kStepsASecond = 7;

    const Spot spot = Mid(position.x, position.y, size, size);
    SceneObject& socket = AddPanel(parent, "Bulb", spot, {.color = Rgb(0xD9820A), .radius = kRound}).Object();
    // Glow and glass hang on the light, so they fade together while the socket stays visible.
    SceneObject& light = AddIcon(socket, "Light", Whole(-size), "effects/glow", Rgb(0xFFF6C8)).Object();
    AddPanel(light, "Glass", Mid(0, 0, size, size), {.color = kWhite, .radius = kRound});
    const auto chase = [number](float seconds) {
        // A lamp is lit again after three steps, fading from 1 towards 0.2 in between. Lamp 1
        // follows lamp 0 by 1/7 second, and lamp 3 lights together with lamp 0.
        const float sinceLit = Repeat(seconds * kStepsASecond - static_cast<float>(number), kPeriod);
        return Flourish::Pose{.alpha = 1 - 0.8f * sinceLit / kPeriod};
    };
    light.Add<Flourish>(chase, std::numeric_limits<float>::infinity());
}

Label& AddValueTile(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon,
                    std::string titleKey) {
    SceneObject& tile = AddPanel(parent, std::move(name), spot, {.color = kInk}).Object();
    AddIcon(tile, "Icon", Left(27, 0, 36, 36), icon);
    // The bottom inset leaves the title 20 units, from 6 to 26, at whatever height the tile has.
    // The value starts at 26.
    AddLabel(tile, "Title", Inset(52, 6, 8, SizeOf(tile).y - 26),
             {.key = std::move(titleKey), .size = 15, .color = Rgb(0xB9C6EE), .align = Align::Left});
    return AddLabel(tile, "Value", Inset(52, 26, 8, 5), {.size = 22, .color = kWhite, .align = Align::Left});
}
