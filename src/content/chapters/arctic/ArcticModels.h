#pragma once

#include "engine/render/MeshBuilder.h"

namespace arctic {

inline constexpr Color kIce = Rgb(0x8FD8FA);
inline constexpr Color kRock = Rgb(0x93A3DC);

MeshBuilder SnowyPine();
/// A cluster of ice, 2.8 m tall.
MeshBuilder Crystals();
/// 4 m across.
MeshBuilder Igloo();
MeshBuilder Snowman();
MeshBuilder Cabin();
MeshBuilder PolarBear();
/// A frozen pond, 7 m across.
MeshBuilder Pond();
/// A striped hoop over the track, with its feet 6.4 m to either side.
MeshBuilder Arch(Color stripe);
/// 15 m tall and 9 m wide.
MeshBuilder IceCastle();

}  // namespace arctic
