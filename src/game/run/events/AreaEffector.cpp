/*
 * Turns the visits of an area into velocity for the hero or a penguin. Entering reports the
 * panel's use and may launch, staying pushes through the hero's current state, and leaving may
 * launch. `isOn` guards the entry alone and is cleared when the segment is laid again.
 */
#include "game/run/events/AreaEffector.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/run/penguins/PenguinAI.h"

namespace {

constexpr float kPushAcceleration = 20;  // m/s²

}  // namespace

void AreaEffector::OnAreaDetected(SceneObject& targetObject, SceneObject*) {
    // Sets the flag and tests its old value in one step, so a second entry in the same pass
    // repeats no report, sound or launch.
    if (std::exchange(isOn, true)) return;
    const bool launches = areaType == AreaType::JUMP;
    Kestrow::Event::AchievementEvent::Raise(launches ? AchievementGameEventType::UseJumpPanel
                                                     : AchievementGameEventType::UseAccelPanel);
    if (areaType == AreaType::ACCEL) PlaySound(&SoundManager::AccelPedal, targetObject.Position());
    if (!launches) return;
    if (auto* hero = targetObject.GetInParent<SnowBoardPlayer>()) {
        // The direction need not have unit length: (0, 3, 4) with length 10 launches at (0, 6, 8).
        hero->JumpByAreaEffector(Velocity(), false, isAcrobatic, jumpRotateType);
    }
    if (!isAcrobatic) PlaySound(&SoundManager::JumpPedal, targetObject.Position());
}

void AreaEffector::OnAreaStay(SceneObject& targetObject, SceneObject*) {
    const auto* hero = targetObject.GetInParent<SnowBoardPlayer>();
    if (hero && areaType != AreaType::JUMP) hero->CurrentState()->OnAreaStay(Velocity(), kPushAcceleration);
}

void AreaEffector::OnAreaExit(SceneObject& targetObject) {
    // Penguins are launched on leaving, whatever the area type. Their velocity is replaced, not
    // added to, before they switch to the jump.
    if (targetObject.Layer() == Layers::Index(LayerNames::kPenguin)) {
        targetObject.Require<RigidBody>().velocity = Velocity();
        targetObject.Require<PenguinAI>().ChangeToJump();
        return;
    }
    auto* hero = targetObject.GetInParent<SnowBoardPlayer>();
    if (hero && areaType == AreaType::CONTINUE_JUMP_SLOPE_PER_FRAME) {
        hero->JumpByAreaEffector(Velocity(), false, false, jumpRotateType);
    }
}

void AreaEffector::OnRespawn() {
    ResetableGameObject::OnRespawn();
    isOn = false;
}
