#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/CwEventManager.h"

namespace Carrowen::Tools {

/// Loads the one-time achievements and saves them on "Save". A derived class says which events unlock which.
class CwAchievementRules : public Component, public CwEventListener<CwGameEvent> {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCwEvent(const CwGameEvent& gameEvent) override;
};

}  // namespace Carrowen::Tools
