/*
 * Reports a failed RemoveListener by throwing; typeIsRegistered picks the wording, and it is false
 * when the event type has no subscribers at all, not just when this one is absent.
 */
#include "game/core/events/CwEventManager.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

namespace Carrowen::Tools {

void CwEventManager::ThrowNotSubscribed(const std::type_info& type, bool typeIsRegistered) {
    const char* pattern = typeIsRegistered
                              ? R"(Removing listener, but the supplied receiver isn't subscribed to event type "{0}".)"
                              : R"(Removing listener, but the event type "{0}" isn't registered.)";
    throw std::invalid_argument(Format(pattern, TypeName(type)));
}

}  // namespace Carrowen::Tools
