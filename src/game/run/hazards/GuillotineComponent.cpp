/*
 * Once its area is entered, turns the blade by elapsed time until Duration is spent; a respawn
 * rewinds the timer and raises it.
 */
#include "game/run/hazards/GuillotineComponent.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/math/Ease.h"

namespace {

// Upright is 360 and not 0, so that easing to 270 passes through a quarter turn and not three.
constexpr float kBladeUp = 360, kBladeDown = 270;

}  // namespace

void GuillotineComponent::RaiseBlade() {
    TargetTransform->SetRotation(Euler(0, 0, kBladeUp));
    currentAngle = kBladeUp;
}

void GuillotineComponent::OnRespawn() {
    ResetableGameObject::OnRespawn();
    isWorking = false;
    elaspedTime = 0;
    RaiseBlade();
}

void GuillotineComponent::OnFrame() {
    if (!isWorking || elaspedTime >= Duration) return;
    elaspedTime += Time::Delta();
    const float angle = vandrel::Ease::EaseOutBounce(kBladeUp, kBladeDown, elaspedTime / Duration);
    TargetTransform->SetRotation(Euler(0, 0, angle));
    currentAngle = angle;
}
