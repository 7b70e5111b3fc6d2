#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class Control;

/// Moves the keyboard's selection down through the controls, and from the last back to the first.
class InputNavigator : public Component {
public:
    std::vector<Key> NavigationKeys{Key::Tab};
    Ref<Control> firstSelected;

    void OnFrame() override;
};
