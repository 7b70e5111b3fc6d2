/*
 * Gives the builders of pieces their common parts: models, blob shadows, trigger boxes, hero
 * volumes and floors. A kit keeps each mesh by name, so pieces that ask for the same name share
 * one mesh, while each gets its own renderer.
 */
#include "content/track/TrackKit.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/SeeThrough.h"
#include "game/core/Names.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/triggers/EventTriggerComponent.h"

MeshPtr TrackKit::Shared(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    // A known name returns its mesh without a call to `build`. The name must therefore hold
    // whatever alters the shape, such as the lane count in "pad 2".
    if (const auto known = meshes.find(name); known != meshes.end()) return known->second;
    MeshBuilder mesh;
    build(mesh);
    return meshes[name] = mesh.Build();
}

MeshRenderer& TrackKit::AddModel(SceneObject& object, const std::string& name,
                                 const std::function<void(MeshBuilder&)>& build) {
    // The order is that of the slots: 0 plain, 1 hero's colour, 2 overhead, 3 panel. A mesh refers
    // to them by index, so a change here has to match the constants in the kit.
    std::vector materials{DefaultMaterial(), HeroColorMaterial(), DefaultMaterial(), PanelMaterial()};
    ThemeManager::UseRuntimeMaterials(materials);
    return object.Add<MeshRenderer>(Shared(name, build), std::move(materials));
}

void TrackKit::AddSpanningModel(SceneObject& object, const std::string& name, float clearance,
                                const std::function<void(MeshBuilder&)>& build) {
    AddModel(object, name, build);
    auto& fader = object.Add<SeeThrough>();
    fader.slot = track::kOverheadSlot;
    fader.clearance = clearance;
}

void TrackKit::AddShadow(SceneObject& object, Vec2 size) const {
    auto& shadow = object.Add<BlobShadow>(size);
    shadow.color = look.shadow;
    shadow.fadeHeight = 5;
}

const MaterialPtr& HeroColorMaterial() {
    static const MaterialPtr material = MakeMaterial("fence_1", palette::kCoral);
    return material;
}

const MaterialPtr& PanelMaterial() {
    static const MaterialPtr material = MakeMaterial("jump", palette::kCoral);
    return material;
}

BoxCollider& AddTriggerBox(SceneObject& object, Vec3 size, Vec3 center) {
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.center = center;
    box.SetTrigger(true);
    return box;
}

// The corners are in the object's own space, and `min` must be the lower one on each axis, or the
// box gets a negative size. From (-1, 0, 0) to (1, 2, 4) it is 2 x 2 x 4 about (0, 1, 2).
EventTriggerComponent& AddHeroVolume(SceneObject& object, Vec3 min, Vec3 max) {
    SceneObject& volume = object.AddChild("Volume");
    auto& trigger = volume.Add<EventTriggerComponent>();
    trigger.minVertex = volume.AddChild("Min", {min});
    trigger.maxVertex = volume.AddChild("Max", {max});
    AddTriggerBox(volume, max - min, (min + max) / 2.0f);
    return trigger;
}

SceneObject& AddFloor(SceneObject& object, Vec3 min, Vec3 max) {
    // The child sits at the middle of the box, so the collider needs no offset of its own.
    SceneObject& floor = object.AddChild("Floor", {(min + max) / 2.0f});
    floor.SetLayer(LayerNames::kGround);
    floor.Add<BoxCollider>().size = max - min;
    return floor;
}
