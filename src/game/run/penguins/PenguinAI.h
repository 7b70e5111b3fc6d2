#pragma once

#include "game/run/track/ResetableGameObject.h"

/// A catchable runner that carries a jewel, a gallery piece or coins.
class PenguinAI : public ResetableGameObject {
public:
    static void ResetSpawnCount() { spawnCount = 0; }
    /// It has left a panel, and takes off in a moment.
    void ChangeToJump();

private:
    static inline int spawnCount = 0;  // penguins that appeared in this chapter scene
};
