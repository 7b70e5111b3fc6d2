#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"

/// The client of the game's online service. Attributes and replies are JSON texts; replies arrive on a later frame.
class Backend {
public:
    struct Reply {
        bool ok = false;
        std::string json;  // the answer, or what went wrong
    };

    virtual ~Backend() = default;

    virtual void Send(const std::string& event, const std::string& attributes, Callback<const Reply&> done) = 0;
    /// Forgets the player, and every request that is under way.
    virtual void Reset() = 0;
};
