#pragma once

#include "game/core/physics/ObjectBounds.h"

namespace Carrowen::Pathwright {

/// An endless layer, made of its object and one copy that jump back together after their own length.
class Parallax : public Tools::ObjectBounds {
public:
    enum class PossibleDirections { Left, Right, Up, Down, Forwards, Backwards };

    float ParallaxSpeed = 0;  // tenths of the track speed
    PossibleDirections ParallaxDirection = PossibleDirections::Left;

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual bool ShouldResetPosition() const;

private:
    void TranslateBoth(Vec3 offset);

    Ref<SceneObject> clone;
    Vec3 initialPosition = kZero;
    Vec3 direction = kLeft;
    float width = 0;
};

}  // namespace Carrowen::Pathwright
