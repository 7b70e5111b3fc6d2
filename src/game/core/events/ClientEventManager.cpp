/*
 * Keeps a separate listener list for each event type and passes a dispatched event straight to
 * that type's listeners.
 */
#include "game/core/events/ClientEventManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Tessen {
namespace {

// A value outside the switch gives an empty name.
std::string_view NameOf(ClientEventType type) {
    switch (type) {
        case ClientEventType::ReturnGame: return "ReturnGame";
    }
    return {};
}

}  // namespace

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener& listener) {
    // Indexing creates an empty list on first use, so no type needs setting up beforehand; a
    // refused registration is only logged.
    if (listeners[type].Add(listener)) return;
    Log::Info(Format("The listener({0}) has been registered for Client Event({1}).", TypeName(typeid(listener)),
                     NameOf(type)));
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener& listener) {
    listeners[type].Remove(listener);
}

void EventManager::DispatchClientEvent(ClientEventType type, ClientEventParams param) {
    listeners[type].LastToFirst([&](IClientEventListener& listener) { listener.OnClientEventHandler(type, param); });
}

}  // namespace Tessen
