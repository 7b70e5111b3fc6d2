#pragma once

#include "game/core/events/ListenerList.h"

namespace Kestrow::Event {

class EventListenerBase {
public:
    virtual ~EventListenerBase() = default;
};

/// Implemented by a component, or by anything else that is `Tracked`.
template <class T>
class EventListener : public EventListenerBase {
public:
    virtual void OnEvent(const T& event) = 0;
};

/// The achievement bus: typed events of the mission system, delivered at once and in order of registration.
class EventManager {
public:
    template <class T>
    static void AddListener(EventListener<T>& listener) {
        subscribers<T>.Add(listener);
    }

    template <class T>
    static void RemoveListener(EventListener<T>& listener) {
        subscribers<T>.Remove(listener);
    }

    template <class T>
    static bool SubscriptionExists(const EventListener<T>& listener) {
        return subscribers<T>.Contains(listener);
    }

    template <class T>
    static void TriggerEvent(const T event) {
        subscribers<T>.FirstToLast([&](EventListener<T>& listener) { listener.OnEvent(event); });
    }

private:
    template <class T>
    static inline ListenerList<EventListener<T>> subscribers;
};

/// For a listener's `OnEnable` and `OnDisable`: `EventStartListening<AchievementEvent>(*this)`.
inline namespace EventRegister {

template <class T>
void EventStartListening(EventListener<T>& listener) {
    EventManager::AddListener<T>(listener);
}

template <class T>
void EventStopListening(EventListener<T>& listener) {
    EventManager::RemoveListener<T>(listener);
}

}  // namespace EventRegister
}  // namespace Kestrow::Event
