/*
 * Scales trail and spark times by the combo's clamped share: 15 of 30 gives 0.18 and 0.3 seconds.
 */
#include "game/player/effects/HandsEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

void HandsEffect::SetEffect(int comboCount) {
    const float share = Clamp01(static_cast<float>(comboCount) / static_cast<float>(maxCombo));
    trail->time = share * maxTime;
    ps->lifetime = share * maxStartLifeTime;
}
