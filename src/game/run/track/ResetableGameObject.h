#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/run/track/IResetable.h"

/// The base of the level props: shows again, in its authored place, when its segment is laid again.
class ResetableGameObject : public Component, public Kestrow::IResetable {
public:
    /// Restores whatever is resettable on and below `root`, hidden ones too. An error in one does not keep the others
    /// from it.
    static void RespawnAll(const SceneObject& root);

    void OnCreate() override;
    void OnRespawn() override;
    void OnUnspawn() override {}

protected:
    // The authored local placement.
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

private:
    bool placementKnown = false;
};
