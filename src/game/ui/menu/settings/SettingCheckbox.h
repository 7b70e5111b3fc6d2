#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Toggle;

/// Gives a toggle a colour and a text for each of its two states.
class SettingCheckbox : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Image> ToggleTarget;
    Color OnColor, OffColor;
    Ref<Label> TextOnOff;
    std::string OnText, OffText;

    void OnValueChanged();
};
