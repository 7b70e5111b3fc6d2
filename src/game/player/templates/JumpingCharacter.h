#pragma once

#include "game/player/PlayableCharacter.h"

namespace Carrowen::Pathwright {

/// What the two jumping characters share: a count of jumps, and a short hop when the button is let go early.
class JumpingCharacter : public PlayableCharacter {
public:
    float JumpForce = 20;
    int NumberOfJumpsAllowed = 2;    // before he must land again
    float CooldownBetweenJumps = 0;  // seconds; not for the first jump after a landing
    bool JumpsAllowedWhenGroundedOnly = false;
    float JumpReleaseSpeed = 50;  // upward speed lost a second once the button is let go

    virtual void Jump() = 0;

    void OnStart() override;
    void OnFrame() override;
    void MainActionStart() override { Jump(); }

protected:
    /// Uses up a jump and ends a fall, if he may jump now.
    bool SpendJump();
    void PushUp();
    Routine JumpSlow();
    /// On the ground, and not just about to leave it.
    bool HasLanded() const;

    int numberOfJumpsLeft = 0;

private:
    float lastJumpTime = 0;
};

}  // namespace Carrowen::Pathwright
