#pragma once

class Scene;
class SceneObject;

/// The drag, in screen units, that reads as one unit of the horizontal axis.
inline constexpr float kSteeringSpan = 380;

/// Binds the keys to the named actions.
void BindKeys();

/// Adds the input manager to a chapter scene.
void AddHeroInput(Scene& scene);

/// Makes the whole of `parent`'s rectangle the pad that steers the hero. Later siblings lie on top of it.
SceneObject& AddSteeringPad(SceneObject& parent);

/// Adds the hidden overlay of the swipe prompts, whose surface also turns the camera in photo mode.
SceneObject& AddSwipePad(SceneObject& parent);
