#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Carrowen::Pathwright {

/// A 2D hazard that bursts at its nose when the player touches it.
class Watershark : public Component {
public:
    Template Explosion;  // its animator gets the flag "Explode"

    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace Carrowen::Pathwright
