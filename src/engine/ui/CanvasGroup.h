#pragma once

#include "engine/ui/UiElement.h"

/// Fades, and switches the input of, everything on and below its object.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;

    void Affect(UiState& state) const override;
};
