#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Carrowen::Pathwright {
class PlayableCharacter;
}

/// Feeds the character on its object with the main action and with left and right, from the screen's buttons and from
/// the keys. The input manager serves heroes only.
class CharacterInput : public Component {
public:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Carrowen::Pathwright::PlayableCharacter& Character() const;
};
