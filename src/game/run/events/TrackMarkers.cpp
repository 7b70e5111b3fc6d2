/*
 * Remembers the player component of an entering object with the player tag, as long as `alreadyCo`
 * is false.
 */
#include "game/run/events/TrackMarkers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/player/SnowBoardPlayer.h"

void SlowComponent::OnTriggerEnter(Collider& other) {
    if (!alreadyCo && other.Object().tag == Tags::kPlayer) sbp = other.Object().Get<SnowBoardPlayer>();
}
