/*
 * Numbers layer names in the order of their first use.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

int Layers::Index(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) {
        // Index 31 is the last that fits a bit of the 32-bit LayerMask.
        if (index == 32) throw std::length_error("There are more than 32 layers");
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}
