#pragma once

#include "engine/math/Color.h"

class SceneObject;
struct Chapter;

/// The yaw that makes a model's z, along which the stages stand, run to the right on the screen.
inline constexpr float kStageRowYaw = 90;

/// A chapter's island with its `StageObject`, and the islets beside it that show the player's progress.
void BuildStageModel(SceneObject& model, const Chapter& chapter);
