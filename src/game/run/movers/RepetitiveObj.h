#pragma once

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// A prop that moves to and fro once the hero is near.
class RepetitiveObj : public ResetableGameObject, public IEventPlay {
public:
    bool onTrigger = false;  // it is moving
};
