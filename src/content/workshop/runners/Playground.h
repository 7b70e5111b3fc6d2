#pragma once

#include "content/track/ChapterLook.h"
#include "content/workshop/common/WorkshopKit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/workshop/PlaygroundLevel.h"

namespace workshop {

struct PlaygroundPlan {
    std::string hintKey;
    Placement camera;
    float speed = 0;  // of the track at the start, in m/s; it slowly grows by half
};

struct Playground {
    PlaygroundLevel& level;
    Camera& camera;
    SceneObject& controls;  // fills the screen, below the rest of the interface
};

/// All but the character and the course: managers, camera, score, and the cards of the pause and of the end.
Playground AddPlayground(Scene& scene, const ChapterLook& look, const PlaygroundPlan& plan);
/// Makes the whole screen the main action.
void AddMainActionArea(SceneObject& controls);
/// "Left Btn" and "Right Btn".
void AddArrowButtons(SceneObject& controls);
/// An object that pickups and hazards meet.
SceneObject& AddPlayer(Scene& scene, Vec3 position = kZero);

}  // namespace workshop
