#pragma once

#include "game/data/DataManagerAccessClassParent.h"
#include "game/ui/common/SoundSwitches.h"

class Button;
class Label;

/// The pause screen: balances, the sound switches, and the ways on. Restart and Home bank the run before they leave it.
class PauseUIManager : public Kestrow::DataManagerAccessClassParent {
public:
    Ref<Label> coinText;
    Ref<Label> jewelText;
    Ref<Label> keyText;
    Ref<SceneObject> musicBtn;  // see `SoundSwitches` for the children of these two
    Ref<SceneObject> sfxBtn;
    Ref<Button> musicButton;
    Ref<Button> RestartBtn;
    Ref<Button> HomeBtn;
    Ref<Button> ResumeBtn;

    /// Toggles the music.
    void musicButtons();
    void SetMusicBtnBySMOption();
    /// Unbinds the five buttons.
    void Destroy();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void GoHome();

    Ref<Button> sfxButton;
    SoundSwitches switches;
};
