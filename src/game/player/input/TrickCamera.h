#pragma once

#include "engine/math/Random.h"
#include "game/run/camera/CameraBehavior.h"

/// The camera's part in a trick.
namespace TrickCamera {

using Carrowen::Pathwright::CameraBehavior;

/// Round the hero, either way.
inline void Circle() {
    CameraBehavior::Instance().isRightTurn = Random::Int(0, 2) == 0;
    CameraBehavior::Instance().ChangeState(CameraBehavior::CameraState::ACROBATIC_JUMP);
}

inline void Follow() {
    CameraBehavior::Instance().ChangeState(CameraBehavior::CameraState::FOLLOW);
}

}  // namespace TrickCamera
