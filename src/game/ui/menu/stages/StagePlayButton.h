#pragma once

#include "engine/scene/Component.h"

class MainUIController;

/// Makes its object's button start the stage last tapped, and switches it off where that cannot be played.
class StagePlayButton : public Component {
public:
    Ref<MainUIController> menu;

    void OnCreate() override;
    void OnEnable() override;
};
