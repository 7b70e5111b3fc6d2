#pragma once

#include <vector>

#include "game/run/flow/LevelManager.h"
#include "game/run/runner/ScenarioEvent.h"

/// The level manager of a scene that brings its own character: it starts at once, with no hero and no intro, and its
/// track stops with the first death.
class PlaygroundLevel : public LevelManager {
public:
    std::vector<Carrowen::Pathwright::ScenarioEvent> scenario;

    void OnStart() override;
    void OnFrame() override;
};
