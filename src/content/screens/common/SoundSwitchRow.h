#pragma once

#include "content/widgets/Frames.h"

class Button;

struct SoundSwitchRow {
    Button& music;
    Button& sfx;
};

/// "Music Btn" and "SFX Btn" side by side, with the children that `SoundSwitches` looks for.
SoundSwitchRow AddSoundSwitchRow(SceneObject& parent, const widgets::Spot& spot);
