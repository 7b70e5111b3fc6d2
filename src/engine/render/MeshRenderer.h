#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // by the mesh's slots; shared with whoever else holds them

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials = {DefaultMaterial()});

    /// This renderer's own copy of a slot's material, made on first use.
    Material& OwnMaterial(int slot = 0);
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    Transient<std::vector<std::weak_ptr<Material>>> ownCopies;
};
