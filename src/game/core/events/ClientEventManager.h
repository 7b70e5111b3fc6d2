#pragma once

#include <map>

#include "game/core/events/IClientEventListener.h"
#include "game/core/events/ListenerList.h"
#include "game/core/singleton/GlobalObject.h"

namespace Tessen {

/// The client-event bus. It delivers at once, to the listener that registered last first.
class EventManager : public Morrin::Kelsap::GlobalObject<EventManager> {
public:
    void RegisterClientEventListener(ClientEventType type, IClientEventListener& listener);
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener& listener);
    void DispatchClientEvent(ClientEventType type, ClientEventParams param = {});

private:
    std::map<ClientEventType, ListenerList<IClientEventListener>> listeners;
};

}  // namespace Tessen
