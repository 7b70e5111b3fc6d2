#pragma once

#include "game/player/templates/JumpingCharacter.h"

namespace Carrowen::Pathwright {

/// A runner who jumps, also in the air.
class Jumper : public JumpingCharacter {
public:
    void Jump() override;

    void OnFrame() override;
    void MainActionEnd() override { StartRoutine(JumpSlow()); }

protected:
    void UpdateAllAnimators() override;

private:
    bool jumping = false;  // from a jump until the animator has heard of it
};

}  // namespace Carrowen::Pathwright
