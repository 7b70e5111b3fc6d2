/*
 * Binds a screen's two switches to their images and labels, and keeps these in step with the sound
 * manager, which holds the actual settings.
 */
#include "game/ui/common/SoundSwitches.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/audio/SoundManager.h"

SoundSwitches SoundSwitches::Find(const SceneObject& musicSwitch, const SceneObject& sfxSwitch) {
    // Must follow the order of the fields: swapping the two images or the two labels would still
    // compile.
    return {musicSwitch.At(kImage).Require<Image>(), musicSwitch.At(kMusicText).Require<Label>(),
            sfxSwitch.At(kImage).Require<Image>(), sfxSwitch.At(kSfxText).Require<Label>()};
}

void SoundSwitches::Refresh() const {
    const SoundManager& sound = SoundManager::Instance();
    sound.SetMusicBtn(*MusicBtnImage, *musicText, sound.MusicOn);
    sound.SetSFXBtn(*SFXBtnImage, *sfxText, sound.SfxOn);
}

void SoundSwitches::ToggleMusic(bool isTutorial) const {
    SoundManager& sound = SoundManager::Instance();
    sound.SetMusicOn(!sound.MusicOn, false, isTutorial);
    // Redraws after the change, since the faces are set from the manager's flags.
    Refresh();
}

void SoundSwitches::ToggleSfx() const {
    SoundManager& sound = SoundManager::Instance();
    sound.SetSFXOn(!sound.SfxOn);
    Refresh();
}
