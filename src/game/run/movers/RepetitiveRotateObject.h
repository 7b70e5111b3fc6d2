#pragma once

#include "game/run/movers/RepetitiveObj.h"

/// Turns to and fro from the moment that its segment is laid.
class RepetitiveRotateObject : public RepetitiveObj {
public:
    Vec3 rotateTo = kZero;  // Euler degrees of one phase, in the world

    void OnRespawn() override;

protected:
    void OnForwardDoingInUpdate() override { Turn(rotateTo); }
    void OnBackwardDoingInUpdate() override { Turn(-rotateTo); }

private:
    void Turn(Vec3 degrees);
};
