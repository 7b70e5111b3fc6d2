#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

/// The listeners of one event, each a `Tracked`, in order of registration. During a delivery, one that is removed or
/// destroyed is not called, and one that is added waits for the next.
template <class Listener>
class ListenerList {
public:
    bool Empty() const { return entries.empty(); }

    bool Contains(const Listener& listener) const {
        return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.listener.Get() == &listener; });
    }

    /// False if it is listed already.
    bool Add(Listener& listener) {
        if (Contains(listener)) return false;
        std::erase_if(entries, [](const Entry& entry) { return !entry.listener; });
        entries.push_back({++lastTicket, listener});
        return true;
    }

    /// False if it was not listed.
    bool Remove(const Listener& listener) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.listener.Get() == &listener; }) > 0;
    }

    void FirstToLast(const auto& call) const {
        const uint64_t end = lastTicket;
        for (uint64_t ticket = 0;;) {
            const auto next = std::ranges::upper_bound(entries, ticket, {}, &Entry::ticket);
            if (next == entries.end() || next->ticket > end) return;
            ticket = next->ticket;
            if (Listener* listener = next->listener) call(*listener);
        }
    }

    void LastToFirst(const auto& call) const {
        for (uint64_t ticket = lastTicket + 1;;) {
            auto next = std::ranges::lower_bound(entries, ticket, {}, &Entry::ticket);
            if (next == entries.begin()) return;
            ticket = (--next)->ticket;
            if (Listener* listener = next->listener) call(*listener);
        }
    }

private:
    /// A delivery keeps its place by ticket, which no change to the list can shift.
    struct Entry {
        uint64_t ticket;
        Ref<Listener> listener;
    };

    std::vector<Entry> entries;
    uint64_t lastTicket = 0;
};
