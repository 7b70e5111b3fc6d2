#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Something that a `LevelObjectManager` updates.
class LevelObject : public Component {
public:
    virtual void ManualUpdate() {}
};

/// A coin that vanishes at the hero's touch and is worth nothing.
class SnowCoin : public LevelObject {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Updates a list of obstacles every frame, in order.
class LevelObjectManager : public Component {
public:
    static inline float GlobalDeltaTime = 0;

    std::vector<Ref<LevelObject>> levelObstacles;
    std::vector<Ref<SnowCoin>> levelCoins;  // not updated
    bool ManualUpdate = false;

    void OnFrame() override;
};
