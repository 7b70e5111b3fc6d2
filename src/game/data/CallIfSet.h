#pragma once

#include <functional>

/// Callers may leave a result callback empty.
template <class... Params, class... Args>
void CallIfSet(const std::function<void(Params...)>& callback, const Args&... args) {
    if (callback) callback(args...);
}
