#pragma once

#include "engine/ui/UiElement.h"

/// Shows the 3D models below its object within its rectangle, seen along z.
class ModelView : public UiElement {
public:
    Ref<SceneObject> holder;  // the child that carries the models; fitting sets its position and scale
    bool turns = false;       // leaves room for the models to turn about the vertical

    /// Scales and centres the holder so that the active meshes below it fill the rectangle. Call it after changing
    /// the models; it happens by itself when there first are any.
    void Fit();

    void Arrange() override;
    void Draw(UiPainter& painter, const UiState& state) override;

private:
    bool fitted = false;
};
