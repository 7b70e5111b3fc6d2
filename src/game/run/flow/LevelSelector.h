#pragma once

#include <string>

#include "engine/scene/Component.h"

/// What a button can do to a run: leave it, restart it or resume it.
class LevelSelector : public Component {
public:
    std::string LevelName;

    void GoToLevel();
    void RestartLevel();
    void Resume();
    void ResetScore();
};
