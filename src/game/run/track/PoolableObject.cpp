/*
 * Follows one use of a pooled object: enabling it rearms the trigger, measures it and starts its
 * lifetime, and the first touch by the player reports the entry.
 */
#include "game/run/track/PoolableObject.h"

#include "engine/physics/Collider.h"
#include "game/core/Names.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/run/flow/LevelManager.h"

namespace Carrowen::Tools {

void PoolableObject::Destroy() {
    Object().SetActive(false);
}

void PoolableObject::OnEnable() {
    isEnter = false;
    Size = GetBounds().Size();
    if (LifeTime > 0) CallAfter(LifeTime, [this] { Destroy(); });
}

void PoolableObject::OnDisable() {
    // A lifetime call still pending would otherwise switch the object off early in its next use.
    CancelCalls();
}

void PoolableObject::OnTriggerEnter(Collider& other) {
    if (isEnter || other.Object().tag != Tags::kPlayer) return;
    isEnter = true;
    LevelManager::Instance().SetLastEnterMap(Object());
    Kestrow::Event::AchievementEvent::Raise(AchievementGameEventType::RunDistance, Object().Position().z,
                                            AchievementTypes::SetProgress);
}

}  // namespace Carrowen::Tools
