#pragma once

#include "engine/ui/UiElement.h"

/// Cuts the picture and the input of everything on and below its object to its rectangle.
class Clip : public UiElement {
public:
    void Affect(UiState& state) const override;
};
