#pragma once

#include "engine/scene/Component.h"

/// A 2D ground tile that is either solid land or a burst of particles. It was made to be switched over a network,
/// which the game does not have: the remote entries act locally.
class BreakLand : public Component {
public:
    bool isOn = false;

    void Switch(bool flag);
    void DisableImmediate() { Switch(false); }
    void OnChange(bool flag) { Switch(flag); }
    void RpcSwitch(bool flag) { Switch(flag); }
    /// Would have every client switch; without a server it only logs.
    void CallRpcSwitch(bool flag);

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Collider2D> collider;
    Ref<SceneObject> land;
    Ref<SceneObject> particle;
};
