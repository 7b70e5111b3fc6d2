/*
 * Keeps a list of the enabled canvases, which enabling and disabling maintain, and hands it out in
 * drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

/// In the order in which they were enabled.
std::vector<Ref<Canvas>> runningCanvases;

}  // namespace

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted(runningCanvases.begin(), runningCanvases.end());
    std::erase(sorted, nullptr);
    // Must be stable, so that canvases of equal order stay in the order in which they were
    // enabled.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

void Canvas::OnEnable() {
    runningCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(runningCanvases, [this](const Canvas* canvas) { return !canvas || canvas == this; });
}
