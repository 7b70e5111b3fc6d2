/*
 * Removes a coin at the player's touch, and drives the listed obstacles while `ManualUpdate` is
 * set.
 */
#include "game/run/events/LevelObject.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"

void SnowCoin::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == Tags::kPlayer) Object().Destroy();
}

void LevelObjectManager::OnFrame() {
    if (!ManualUpdate) return;
    // Stored before the loop, so obstacles can read this frame's step.
    GlobalDeltaTime = Time::Delta();
    for (const auto& obstacle : levelObstacles) obstacle->ManualUpdate();
}
