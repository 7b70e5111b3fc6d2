#pragma once

#include <typeinfo>

#include "game/core/events/CwGameEvent.h"
#include "game/core/events/ListenerList.h"

namespace Carrowen::Tools {

class CwEventListenerBase {
public:
    virtual ~CwEventListenerBase() = default;
};

/// Implemented by a component, or by anything else that is `Tracked`.
template <class T>
class CwEventListener : public CwEventListenerBase {
public:
    virtual void OnCwEvent(const T& event) = 0;
};

/// The run-state bus: events of the run's managers, delivered at once and in order of registration.
class CwEventManager {
public:
    template <class T>
    static void AddListener(CwEventListener<T>& listener) {
        subscribers<T>.Add(listener);
    }

    /// Throws `std::invalid_argument` for a listener that is not subscribed.
    template <class T>
    static void RemoveListener(CwEventListener<T>& listener) {
        if (!subscribers<T>.Remove(listener)) ThrowNotSubscribed(typeid(T), !subscribers<T>.Empty());
    }

    template <class T>
    static bool SubscriptionExists(const CwEventListener<T>& listener) {
        return subscribers<T>.Contains(listener);
    }

    template <class T>
    static void TriggerEvent(const T event) {
        subscribers<T>.FirstToLast([&](CwEventListener<T>& listener) { listener.OnCwEvent(event); });
    }

private:
    [[noreturn]] static void ThrowNotSubscribed(const std::type_info& type, bool typeIsRegistered);

    template <class T>
    static inline ListenerList<CwEventListener<T>> subscribers;
};

/// For a listener's `OnEnable` and `OnDisable`: `CwEventStartListening<CwGameEvent>(*this)`.
inline namespace EventRegister {

template <class T>
void CwEventStartListening(CwEventListener<T>& listener) {
    CwEventManager::AddListener<T>(listener);
}

template <class T>
void CwEventStopListening(CwEventListener<T>& listener) {
    CwEventManager::RemoveListener<T>(listener);
}

}  // namespace EventRegister
}  // namespace Carrowen::Tools

using Carrowen::Tools::CwEventListener;
using Carrowen::Tools::CwEventManager;
