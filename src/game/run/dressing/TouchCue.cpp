/*
 * Plays the sound and makes the apparition when an object with the player tag enters.
 */
#include "game/run/dressing/TouchCue.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"

void TouchCue::OnTriggerEnter(Collider& other) {
    // `once` relies on this check, as it disables the component after the first touch.
    if (!Enabled() || other.Object().tag != Tags::kPlayer) return;
    SoundManager::Instance().PlaySoundOneTime(sound);
    if (apparition) apparition.Instantiate({.position = Object().Position()});
    if (once) SetEnabled(false);
}
