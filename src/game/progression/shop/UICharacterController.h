#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Switches a rider of the character shop between standing and dancing.
class UICharacterController : public Component {
public:
    Ref<Animator> uiCharacterAnimator;

    void SetIdle();
    void SetDancing();
    void OnStart() override;

private:
    bool chosen = false;  // the shop has asked for a motion
};
