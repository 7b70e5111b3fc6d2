/*
 * Sets a copy one width along the axis from the original, then moves both with the track. Once the
 * original has gone more than a width, both jump back by one.
 */
#include "game/run/runner/Parallax.h"

#include "engine/base/Time.h"
#include "game/run/runner/TrackSpeed.h"

namespace Carrowen::Pathwright {

void Parallax::OnStart() {
    constexpr std::array kDirections{kLeft, kRight, kUp, kDown, kForward, kBack};
    // The table must keep the order of PossibleDirections.
    direction = kDirections.at(static_cast<size_t>(ParallaxDirection));
    const Vec3 axis = glm::abs(direction);
    width = Dot(GetBounds().Size(), axis);
    initialPosition = Object().Position();

    clone = Object().Copy(Object().Parent());
    clone->SetPosition(initialPosition + axis * width);
    auto& copied = clone->Require<Parallax>();
    copied.SetEnabled(false);  // it lives until the frame ends, and would start a clone of its own
    copied.DestroyComponent();
}

void Parallax::OnFrame() {
    TranslateBoth(direction * (ParallaxSpeed / 10 * TrackSpeed() * Time::Delta()));
    // Stepping back by the width, not to the start, keeps the overshoot: at width 20, 20.3 becomes
    // 0.3.
    if (ShouldResetPosition()) TranslateBoth(-direction * width);
}

bool Parallax::ShouldResetPosition() const {
    return Dot(Object().Position() - initialPosition, direction) > width;
}

void Parallax::TranslateBoth(Vec3 offset) {
    clone->Translate(offset);
    Object().Translate(offset);
}

}  // namespace Carrowen::Pathwright
