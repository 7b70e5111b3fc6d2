#pragma once

#include "game/player/states/PlayerState.h"

namespace Kestrow::State {

/// What the flights and the rocket ride share: no board, no wrong colours, and a banked turn.
class FlightState : public PlayerState {
public:
    explicit FlightState(SnowBoardPlayer& player);

    bool IsFlyingState() const override { return true; }
    /// Back on the board and under gravity.
    void ExitState() override;

protected:
    /// Seconds of scene time since it was created.
    float Age() const;
    /// Where the segment that the hero entered last lies; the world's origin before the first.
    static Vec3 LastEnterMapPosition();
    /// Turns him along his velocity, banked into his last change of direction for `bankDuration` seconds.
    void RotateTo(float bankDuration);
    void SetHeight(float y);
    void SetForwardSpeed(float speed);

private:
    float startTime;
};

}  // namespace Kestrow::State
