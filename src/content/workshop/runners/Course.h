#pragma once

#include <vector>

#include "content/workshop/common/WorkshopKit.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

// What moves past a character who stays in place.
namespace workshop {

enum class Space { TwoD, ThreeD };

/// Keeps an object that is `kPisteLength` long moving past for ever.
void MakeEndless(SceneObject& layer, Heading heading);
/// Lets a pool's object move with the track, and go back to the pool behind the camera.
void MakeTravelling(SceneObject& piece);
/// A pool's object that takes `length` metres of the course.
Template Stretch(float length, std::function<void(SceneObject&)> fill);
/// Sends the stretches towards the origin in turn, from that far away.
void AddCourse(Scene& scene, Heading heading, float distance, std::vector<Template> stretches);

/// A short burst of confetti, which removes itself.
Template Burst(int count, std::vector<Color> colors);
/// A spinning child with a round trigger, which comes back whenever its parent is spawned.
SceneObject& AddTrinket(SceneObject& parent, const Placement& at, MeshPtr mesh, Space space);
void AddCoin(SceneObject& parent, const Placement& at, Space space);

}  // namespace workshop
