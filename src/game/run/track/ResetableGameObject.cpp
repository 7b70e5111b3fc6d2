#include "game/run/track/ResetableGameObject.h"

#include "engine/scene/SceneObject.h"

void ResetableGameObject::RespawnAll(const SceneObject& root) {
    for (auto* prop : root.GetAllInChildren<Kestrow::IResetable>(Inactive::Include)) {
        Log::Guarded([&] { prop->OnRespawn(); });
    }
}

void ResetableGameObject::OnCreate() {
    position = Object().LocalPosition();
    rotation = Object().LocalRotation();
    scale = Object().LocalScale();
    placementKnown = true;
}

void ResetableGameObject::OnRespawn() {
    SceneObject& object = Object();
    object.SetActive(true);
    // Under a hidden parent it has not been created yet, and still stands where it was authored.
    if (!placementKnown) return;
    if (object.LocalPosition() != position) object.SetLocalPosition(position);
    if (object.LocalRotation() != rotation) object.SetLocalRotation(rotation);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}
