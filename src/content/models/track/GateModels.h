#pragma once

#include "engine/render/MeshBuilder.h"

/// What spans the track, with its feet `halfWidth` to either side of its origin.
namespace models {

inline constexpr float kFinishBanner = 6.4f;  // the height of its lower edge

/// A chequered banner over a chequered line.
MeshBuilder FinishGate(float halfWidth);
/// A golden line under a crown and a string of pennants.
MeshBuilder RecordLine(float halfWidth);

}  // namespace models
