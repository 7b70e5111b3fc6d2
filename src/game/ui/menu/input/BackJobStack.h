#pragma once

#include <vector>

#include "engine/base/Callback.h"

/// What the back button closes, topmost last. A job goes with its owner.
class BackJobStack {
public:
    /// Takes the place of the owner's earlier job.
    void Push(const Tracked& owner, std::function<void()> job);
    void Remove(const Tracked& owner);
    /// Takes the top job off and runs it. Tells whether there was one.
    bool RunTop();
    bool Empty() const;

private:
    std::vector<Callback<>> jobs;
};
