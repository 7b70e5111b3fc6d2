/*
 * Ties a shared mesh and its materials to a scene object, and copies a material before it is
 * changed for one renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh(std::move(mesh)), materials(std::move(materials)) {}

Material& MeshRenderer::OwnMaterial(int slot) {
    MaterialPtr& material = materials.at(slot);
    ownCopies.resize(materials.size());
    // A material assigned since the last copy no longer matches, so it is copied afresh. The weak
    // pointer does not keep replaced copies alive.
    if (!material || material != ownCopies[slot].lock()) {
        material = std::make_shared<Material>(material ? *material : *DefaultMaterial());
        ownCopies[slot] = material;
    }
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh) queue.AddMesh(*mesh, materials, Object().DrawMatrix());
}
