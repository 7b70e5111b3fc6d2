#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/singleton/PersistentHumbleSingleton.h"
#include "game/core/singleton/PersistentSingleton.h"

namespace Carrowen::Pathwright {

/// Hands its scene's music to the audio service, unless that music is on already.
class BackgroundMusic : public Tools::PersistentHumbleSingleton<BackgroundMusic> {
public:
    AudioClip SoundClip;

    void OnStart() override;
};

/// The same, but the first one stays for good, and it removes itself when its music is on already.
class PersistentBackgroundMusic : public Tools::PersistentSingleton<PersistentBackgroundMusic> {
public:
    AudioClip SoundClip;

    void OnStart() override;
};

}  // namespace Carrowen::Pathwright
