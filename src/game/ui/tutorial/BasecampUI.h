#pragma once

#include "engine/scene/Component.h"

class Button;

/// The base camp's way to the main menu, open to those who have been through the tutorial.
class BasecampUI : public Component {
public:
    Ref<Button> GotoMainBtn;

    void OnCreate() override;
};
