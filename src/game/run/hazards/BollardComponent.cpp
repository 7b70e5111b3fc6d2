/*
 * Gathers the tagged objects below it once, at creation, and after its area event shifts them all
 * by moveTo, spread over duration. A respawn rewinds only its own timer and flag.
 */
#include "game/run/hazards/BollardComponent.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"

void BollardComponent::OnCreate() {
    ResetableGameObject::OnCreate();
    CollectBollards(Object());
}

void BollardComponent::CollectBollards(SceneObject& object) {
    if (object.tag == Tags::kBollard) bollards.emplace_back(object);
    for (SceneObject* child : object.Children()) {
        // An inactive child is passed over with everything below it.
        if (child->ActiveSelf()) CollectBollards(*child);
    }
}

void BollardComponent::OnRespawn() {
    ResetableGameObject::OnRespawn();
    isRising = false;
    elaspedTime = 0;
}

void BollardComponent::OnFrame() {
    // A later entry sets isRising again, but the spent timer prevents a second rise until a
    // respawn.
    if (!isRising || elaspedTime >= duration) return;
    const Vec3 step = moveTo / duration * Time::Delta();
    for (const auto& bollard : bollards) bollard->SetLocalPosition(bollard->LocalPosition() + step);
    elaspedTime += Time::Delta();
    if (elaspedTime > duration) isRising = false;
}
