#pragma once

#include "game/run/movers/RepetitiveObj.h"

class RotateXYZ;

/// Slides its children to and fro; with a volume below it, only the first that is tagged as an obstacle.
/// They need resettables of their own to be put back.
class RepetitiveMoveObject : public RepetitiveObj {
public:
    Vec3 moveTo{0, 2, 0};  // of one phase, in the world

    void OnEditorModePreviewInit() override;
    void OnCreate() override;
    void OnRespawn() override;

protected:
    void OnForwardDoingInUpdate() override { Slide(moveTo); }
    void OnBackwardDoingInUpdate() override { Slide(-moveTo); }

private:
    void Slide(Vec3 way);

    std::vector<Ref<SceneObject>> moveObjs;
    bool hasVolume = false;
    Ref<RotateXYZ> rotateXYZ;  // the spinner that it carries
};
