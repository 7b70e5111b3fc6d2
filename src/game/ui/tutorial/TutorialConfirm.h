#pragma once

#include "engine/scene/Component.h"

class Button;

namespace Kestrow::UI {

/// A plain confirm button that leads to the main menu.
class Tutorial : public Component {
public:
    Ref<Button> okBtn;

    void OnCreate() override;
};

}  // namespace Kestrow::UI
