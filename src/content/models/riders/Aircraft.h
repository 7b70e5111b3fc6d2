#pragma once

class SceneObject;

/// What a rider hangs from, as children of his body; their handles meet the hands of `HangingPose`.
SceneObject& AddGlider(SceneObject& body);
SceneObject& AddRocket(SceneObject& body);
