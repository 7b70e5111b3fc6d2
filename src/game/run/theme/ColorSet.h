#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

/// One of a theme's block colours. On a block or a paint item only the `id` counts, and it names a *slot*: an index
/// into `ThemeManager::runtimeColorSets`, which is shuffled for every run.
struct ColorSet {
    int id = 0;
    Color color;
    MaterialPtr ObsMaterial;
};

/// A colour of the run, with a material of its own. Copies of it share that material.
struct RuntimeColorset {
    RuntimeColorset() = default;
    explicit RuntimeColorset(const ColorSet& source)
        : id(source.id),
          color(source.color),
          ObsMaterial(source.ObsMaterial ? std::make_shared<Material>(*source.ObsMaterial) : nullptr) {}

    int id = 0;  // -1 for the colour of fever
    Color color;
    MaterialPtr ObsMaterial;
};
