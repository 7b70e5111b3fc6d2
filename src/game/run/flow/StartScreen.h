#pragma once

#include <string>

#include "game/core/singleton/Singleton.h"

/// A title scene, which goes on when the main action is pressed.
class StartScreen : public Carrowen::Tools::Singleton<StartScreen> {
public:
    std::string NextLevelName;

    void GoToLevel();
    void OnFrame() override;
};
