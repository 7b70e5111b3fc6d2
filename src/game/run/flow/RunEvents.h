#pragma once

#include "game/core/events/CwEventManager.h"
#include "game/core/events/CwGameEvent.h"

/// Raises one of `CwGameEvent`'s names on the run-state bus.
inline void RaiseRunEvent(std::string_view name) {
    CwEventManager::TriggerEvent(CwGameEvent(name));
}
