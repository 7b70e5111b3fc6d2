#pragma once

#include <any>
#include <span>

namespace Tessen {

enum class ClientEventType {
    ReturnGame,  // a rewarded video is about to be shown
};

using ClientEventParams = std::span<const std::any>;

/// Implemented by a component, or by anything else that is `Tracked`.
class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, ClientEventParams param) = 0;
};

}  // namespace Tessen
