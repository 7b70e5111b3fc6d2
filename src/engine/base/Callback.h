#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

/// A function that is dropped with its owner: `Callback<int> done{*this, [this](int n) { ... }}`.
/// Calling an empty or dropped one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Tracked& owner, std::function<void(Args...)> function)
        : owner(owner.GetLife()), function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    explicit operator bool() const { return owner.Alive() && *function; }
    bool OwnedBy(const Tracked& candidate) const { return owner == candidate.GetLife(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function;  // it may replace or drop itself
        (*running)(args...);
    }

private:
    Life owner;
    std::shared_ptr<const std::function<void(Args...)>> function;
};

/// A list of owned listeners. One removed during a call is not called; one added waits for the next call.
/// A copy starts without listeners.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void Add(const Tracked& owner, std::function<void(Args...)> function) {
        std::erase_if(listeners, [](const auto& listener) { return !*listener; });
        listeners.push_back(std::make_shared<Callback<Args...>>(owner, std::move(function)));
    }
    /// Removes every listener of that owner.
    void Remove(const Tracked& owner) {
        std::erase_if(listeners, [&](const auto& listener) { return listener->OwnedBy(owner); });
    }
    void Clear() { listeners.clear(); }

    void operator()(Args... args) const {
        const std::vector<std::weak_ptr<Callback<Args...>>> present(listeners.begin(), listeners.end());
        for (const auto& entry : present) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> listeners;
};
