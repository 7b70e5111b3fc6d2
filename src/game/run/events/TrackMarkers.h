#pragma once

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

class SnowBoardPlayer;

/// Marks a rail. The hero starts the ride himself, at a trigger on the rail's layer.
class LineRunObject : public ResetableGameObject, public IEventPlay {};

/// Marks the finish, which the hero knows by its tag.
class FinishGameObject : public Component {
public:
    void OnGameFinish() {}
};

/// Marks a slow zone. It notes the hero who enters, and does not slow him.
class SlowComponent : public Component {
public:
    float slowVelocity = 5;
    float slowTime = 1;
    bool alreadyCo = false;
    Ref<SnowBoardPlayer> sbp;

    void OnTriggerEnter(Collider& other) override;
};
