/*
 * Both trigger callbacks end in TriggerEnter, which ignores whatever is not a playable character,
 * plays the optional effect and sound, lets the subclass give its reward through ObjectPicked and
 * then switches the object off.
 */
#include "game/run/runner/PickableObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/PlayableCharacter.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"

namespace Carrowen::Pathwright {

void PickableObject::OnTriggerEnter(Collider& other) {
    TriggerEnter(other.Object());
}

void PickableObject::OnTriggerEnter2D(Collider2D& other) {
    TriggerEnter(other.Object());
}

void PickableObject::TriggerEnter(SceneObject& collidingObject) {
    if (!collidingObject.Get<PlayableCharacter>()) return;
    const Vec3 position = Object().Position();
    if (PickEffect) PickEffect.Instantiate({.position = position, .rotation = Object().Rotation()});
    if (SoundManager::IsExist() && PickSoundFx) SoundManager::Instance().PlaySoundOneTime(PickSoundFx, position);
    ObjectPicked();
    // Comes last, and only switches it off, so the object can be used again.
    Object().SetActive(false);
}

void Coin::ObjectPicked() {
    GameManager::Instance().AddPoints(static_cast<float>(PointsToAdd));
}

void SpeedBonus::ObjectPicked() {
    // Without a level the bonus does nothing, yet is still used up.
    if (LevelManager* level = LevelManager::Existing()) level->TemporarilyMultiplySpeed(SpeedFactor, EffectDuration);
}

}  // namespace Carrowen::Pathwright
