/*
 * Keeps the list of enabled drawables, each knowing its own place in it, so that leaving needs no
 * search.
 */
#include "engine/render/Drawable.h"

#include <vector>

namespace {

/// Never freed: the scene may outlive other statics.
std::vector<Drawable*>& RunningDrawables() {
    static auto* const drawables = new std::vector<Drawable*>;
    return *drawables;
}

}  // namespace

std::span<Drawable* const> Drawable::All() {
    return RunningDrawables();
}

void Drawable::OnEnable() {
    place = RunningDrawables().size();
    RunningDrawables().push_back(this);
}

void Drawable::OnDisable() {
    auto& drawables = RunningDrawables();
    // The last one fills the gap, so the order of `All` can change.
    drawables.back()->place = place;
    drawables[place] = drawables.back();
    drawables.pop_back();
}
