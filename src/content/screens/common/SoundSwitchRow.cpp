/*
 * Builds a row with two equal halves for music and sound effects, and returns both buttons for the
 * caller to wire up.
 */
#include "content/screens/common/SoundSwitchRow.h"

#include "content/widgets/Widgets.h"
#include "game/ui/common/SoundSwitches.h"

using namespace widgets;

SoundSwitchRow AddSoundSwitchRow(SceneObject& parent, const Spot& spot) {
    constexpr float kGap = 10;
    SceneObject& row = AddRow(parent, "Sound Switches", spot, kGap);
    const auto add = [&](const char* name, const char* icon, const char* caption) -> Button& {
        SceneObject& face = AddPanel(row, name, Sized((spot.size.x - kGap) / 2, spot.size.y), {.lip = 4}).Object();
        AddIcon(face, SoundSwitches::kImage, Left(28, 0, 28, 28), icon, kViolet);
        AddLabel(face, caption, Inset(50, 4, 10, 4), {.size = 19});
        return MakeButton(face);
    };
    // Braced initialisers run from left to right, so the music half is always the first child of
    // the row.
    return {add("Music Btn", "music", SoundSwitches::kMusicText), add("SFX Btn", "sound", SoundSwitches::kSfxText)};
}
