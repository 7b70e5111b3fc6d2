#pragma once

#include "engine/base/Ref.h"

class Image;
class Label;
class SceneObject;

/// The faces of a screen's music and sound-effect switches.
struct SoundSwitches {
    static constexpr const char* kImage = "Image";
    static constexpr const char* kMusicText = "Music Btn Text";
    static constexpr const char* kSfxText = "SFX Btn Text";

    Ref<Image> MusicBtnImage;
    Ref<Label> musicText;
    Ref<Image> SFXBtnImage;
    Ref<Label> sfxText;

    /// Each switch has its picture and its caption below it, named as above.
    static SoundSwitches Find(const SceneObject& musicSwitch, const SceneObject& sfxSwitch);

    /// Shows the present settings in the present language.
    void Refresh() const;
    void ToggleMusic(bool isTutorial) const;
    void ToggleSfx() const;
};
