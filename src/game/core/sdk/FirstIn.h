#pragma once

#include "engine/scene/Component.h"

/// Listens to the store's SDK, logs the player in, and puts up the first banner.
class FirstIn : public Component {
public:
    void OnCreate() override;
};
