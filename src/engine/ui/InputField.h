#pragma once

#include <string>

#include "engine/ui/Control.h"

class Label;

/// One line of typed text. A click selects it, and it takes the keys while it is selected.
class InputField : public Control {
public:
    std::string text;
    int characterLimit = 32;
    Ref<Label> label;
    Ref<SceneObject> placeholder;  // shown while there is no text
    Signal<const std::string&> onChanged;
    Signal<const std::string&> onSubmit;  // Enter

    /// Starts the typing, as a click does.
    void Activate() { Select(); }

    void Arrange() override;

protected:
    void OnClick(const Pointer& pointer) override;
    bool OnKeys() override;
};
