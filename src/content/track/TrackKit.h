#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/track/ChapterLook.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

class EventTriggerComponent;
class ParticleSystem;

/// What all the segments of one scene are built with: the chapter's look, and the meshes that they share.
class TrackKit {
public:
    // The slots of a mesh that `AddModel` shows.
    static constexpr int kPlainSlot = 0;
    static constexpr int kHeroColorSlot = 1;
    static constexpr int kPanelSlot = track::kOverheadSlot + 1;  // the hero's colour too

    explicit TrackKit(ChapterLook look) : look(std::move(look)) {}

    const ChapterLook look;
    /// What blocks and paint burst into.
    Ref<ParticleSystem> shards;

    /// The mesh of that name, which `build` makes on first use. Copies of one mesh are drawn at once.
    MeshPtr Shared(const std::string& name, const std::function<void(MeshBuilder&)>& build);
    MeshRenderer& AddModel(SceneObject& object, const std::string& name,
                           const std::function<void(MeshBuilder&)>& build);
    /// The same for a model that spans the track: its `kOverheadSlot` clears the view of a camera above `clearance`.
    void AddSpanningModel(SceneObject& object, const std::string& name, float clearance,
                          const std::function<void(MeshBuilder&)>& build);
    void AddShadow(SceneObject& object, Vec2 size) const;

private:
    std::map<std::string, MeshPtr> meshes;
};

/// The authored materials of the slots in the hero's colour. His colour component finds them by their names.
const MaterialPtr& HeroColorMaterial();
const MaterialPtr& PanelMaterial();

BoxCollider& AddTriggerBox(SceneObject& object, Vec3 size, Vec3 center = kZero);
/// A child that reports the hero to the `IEventPlay` above it while he is between two corners.
EventTriggerComponent& AddHeroVolume(SceneObject& object, Vec3 min, Vec3 max);
/// A child to ride on, between two corners.
SceneObject& AddFloor(SceneObject& object, Vec3 min, Vec3 max);
