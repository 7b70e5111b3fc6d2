#pragma once

#include <string>

#include "content/track/PieceKind.h"
#include "content/track/TrackKit.h"

class RigidBody;
class ShortLived;
class TouchCue;

/// What the props are put together from.
namespace props {

// Sounds.
inline constexpr const char* kMachineSound = "effects/prop_machine";
inline constexpr const char* kClatterSound = "effects/prop_clatter";

/// Shows the model that `make` builds from `args`; copies with the same name and arguments share one mesh.
template <class Make, class... Args>
MeshRenderer& Show(SceneObject& object, TrackKit& kit, std::string name, Make make, Args... args) {
    (name.append(reinterpret_cast<const char*>(&args), sizeof args), ...);
    return kit.AddModel(object, name, [&](MeshBuilder& mesh) { mesh = make(args...); });
}

/// A child whose touch hurts the hero. Make it a little smaller than what it stands for, to forgive a graze.
SceneObject& AddHurt(SceneObject& object, Vec3 size, Vec3 center);
/// A volume across the whole track that wakes the piece while the hero is between two distances ahead of it.
SceneObject& AddApproach(SceneObject& piece, float farthest, float nearest = 0);
TouchCue& AddCue(SceneObject& volume, const char* sound, bool once = false);
/// Makes `object` a body that meets only the ground and is gone that long after it is let go.
ShortLived& MakeLoose(SceneObject& object, float seconds, bool held);
/// Lets it leave shards where it vanishes.
void AddBurst(SceneObject& object, const Ref<ParticleSystem>& shards);

void MarkDanger(SceneObject& piece, float width, TrackKit& kit);
/// A sign at either kerb, that far ahead of the piece.
void AddWarningSigns(SceneObject& piece, float ahead, TrackKit& kit);
/// A child in the middle of the track.
SceneObject& AddCentred(SceneObject& piece, const char* name, float z = 0);

/// -1 for a piece on the left half of the track, else 1.
float SideOf(const PieceSpot& spot);
/// For `PieceKind::check`: the piece lies at a kerb, and leaves two lanes or more.
std::string CheckAtKerb(const PieceSpot& spot);

}  // namespace props
