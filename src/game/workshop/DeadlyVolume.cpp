/*
 * Lets only a PlayableCharacter set it off and ignores other colliders. The character's own Die
 * runs before the level manager is told to kill it.
 */
#include "game/workshop/DeadlyVolume.h"

#include "engine/physics/Collider.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/PlayableCharacter.h"
#include "game/run/flow/LevelManager.h"

void DeadlyVolume::OnTriggerEnter(Collider& other) {
    auto* character = other.Object().Get<Carrowen::Pathwright::PlayableCharacter>();
    if (!character) return;
    PlaySound(&SoundManager::Die, Object().Position());
    character->Die();
    LevelManager::Instance().KillCharacter(*character, true);  // these characters have no death animation to wait for
}
