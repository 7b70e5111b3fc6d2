/*
 * Reads the toggle's present state each time, so the colour and the text can't disagree.
 */
#include "game/ui/menu/settings/SettingCheckbox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

void SettingCheckbox::OnValueChanged() {
    ToggleTarget->color = toggle->IsOn() ? OnColor : OffColor;
    TextOnOff->text = toggle->IsOn() ? OnText : OffText;
}
