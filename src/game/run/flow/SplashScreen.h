#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A splash that fades in, stays a while, and loads the first scene without the loading scene.
class SplashScreen : public Component {
public:
    std::string FirstLevel;
    float AutoSkipDelay = 2;  // seconds; with 1 or less the splash stays

    Routine LoadFirstLevel();
    void OnStart() override;

private:
    float delayAfterClick = 1;
};
