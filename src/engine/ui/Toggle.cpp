/*
 * Switching one on first switches the rest of its group off, so their listeners hear of it before
 * its own do; a click in a group always asks for on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Ui.h"

void Toggle::SetOn(bool on) {
    const bool changes = on != isOn;
    for (Toggle* other : group) {
        if (on && other && other != this) other->SetOn(false);
    }
    SetOnQuietly(on);
    if (changes) onChanged(on);
}

void Toggle::SetOnQuietly(bool on) {
    isOn = on;
    if (mark) mark->SetActive(on);
}

void Toggle::OnClick(const Pointer& pointer) {
    SetOn(!isOn || !group.empty());
    Ui::GiveClickFeedback();
}
