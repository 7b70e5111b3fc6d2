#include "game/core/audio/BackgroundMusic.h"

#include "game/core/audio/SoundManager.h"

namespace Carrowen::Pathwright {
namespace {

/// False if the service holds that music already, and is not fading it out.
bool HandOver(const AudioClip& clip, SceneObject& holder) {
    SoundManager& sound = SoundManager::Instance();
    const AudioSource* music = sound.GetBackgroundMusic();
    if (music && music->clip == clip && !sound.IsBackgroundFading()) return false;
    auto& source = holder.Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    sound.PlayBackgroundMusic(clip);
    return true;
}

}  // namespace

void BackgroundMusic::OnStart() {
    HandOver(SoundClip, Object());
}

void PersistentBackgroundMusic::OnStart() {
    if (!HandOver(SoundClip, Object())) Object().Destroy();
}

}  // namespace Carrowen::Pathwright
