#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Lets the opening's animation play, and then loads the tutorial.
class OpeningController : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Animator> anim;
    bool isWaiting = false;
};
