#pragma once

#include "engine/render/MeshBuilder.h"

namespace japan {

inline constexpr Color kVermilion = Rgb(0xF0503A);
inline constexpr Color kWater = Rgb(0x8CCBE8);
inline constexpr Color kMoss = Rgb(0x97CC8E);

/// Over the track, with its posts 5.9 m to either side.
MeshBuilder ShrineGate();
/// Five storeys, 16 m tall.
MeshBuilder RedPagoda();
MeshBuilder CherryTree(int seed = 0);
/// 2.4 m tall.
MeshBuilder StoneLantern();
/// Three carp that fly from a mast towards -x, 8 m tall.
MeshBuilder CarpStreamers();
MeshBuilder TeaHouse();
/// A white keep on a sloping stone base, 13 m tall.
MeshBuilder Castle();
/// An arched footbridge along x, 6 m long.
MeshBuilder DrumBridge();
/// Lily pads, a blossom and two koi, to float on water.
MeshBuilder Lilies();
/// 1 m tall and 3.4 m across, under a cap of snow.
MeshBuilder Volcano();

}  // namespace japan
