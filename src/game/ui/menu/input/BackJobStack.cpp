/*
 * Keeps at most one job for an owner and sheds those that have lapsed.
 */
#include "game/ui/menu/input/BackJobStack.h"

#include <algorithm>

void BackJobStack::Push(const Tracked& owner, std::function<void()> job) {
    // Pushing again also moves the owner to the top: A, B becomes B, A when A pushes.
    Remove(owner);
    jobs.emplace_back(owner, std::move(job));
}

void BackJobStack::Remove(const Tracked& owner) {
    std::erase_if(jobs, [&](const Callback<>& job) { return !job || job.OwnedBy(owner); });
}

bool BackJobStack::RunTop() {
    std::erase_if(jobs, [](const Callback<>& job) { return !job; });
    if (jobs.empty()) return false;
    // Copied and popped before the call, since the job may itself push or remove jobs.
    const Callback<> top = jobs.back();
    jobs.pop_back();
    top();
    return true;
}

bool BackJobStack::Empty() const {
    // Lapsed jobs can linger in the list, so its size alone does not tell.
    return std::ranges::all_of(jobs, [](const Callback<>& job) { return !job; });
}
