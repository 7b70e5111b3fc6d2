/*
 * On a living hero's touch, sets off his hit reaction, the camera shake, particles and sound, then
 * ends the linked ball.
 */
#include "game/run/hazards/HazardHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/run/hazards/ShortLived.h"

void HazardHit::OnTriggerEnter(Collider& other) {
    auto* hero = other.Object().Get<SnowBoardPlayer>();
    // Leaving here also means that other bodies do not burst the ball.
    if (!hero || hero->isDead) return;
    hero->OnHittedByColorObstacle(false);
    hero->ShakeCamera();
    hero->playerEffectComp->WrongParticle();
    PlaySound(&SoundManager::FailBlock);
    if (breaks) breaks->End();
}
