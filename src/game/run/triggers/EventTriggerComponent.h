#pragma once

#include "game/run/triggers/Trigger.h"

/// A volume whose box collider is fitted between its markers, by default the children "Min" and "Max".
/// Add it ahead of the collider.
class EventTriggerComponent : public Trigger {
public:
    void OnCreate() override;
};
