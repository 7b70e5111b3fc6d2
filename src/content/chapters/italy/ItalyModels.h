#pragma once

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace italy {

inline constexpr Color kMarble = Rgb(0xFFF3E4);
inline constexpr Color kBrick = Rgb(0xD9694F);
inline constexpr Color kCanal = Rgb(0x45B8BC);
inline constexpr float kHouseWidth = 5;

/// Square, plastered in one of several colours, with windows on its front and on its -x side.
MeshBuilder CanalHouse(int storeys, int colorIndex);
/// The same as a bare shape, for the distance.
MeshBuilder HouseShell(Vec3 size, int colorIndex);
/// 20 m tall and 3.4 m wide.
MeshBuilder BellTower();
/// A domed church, 9 m wide and 14 m tall.
MeshBuilder Basilica();
/// An arcaded bridge over the track and both canals.
MeshBuilder CoveredBridge();
/// A stepped footbridge along x, 6 m long.
MeshBuilder Footbridge();
/// 7 m long along z, with its gondolier.
MeshBuilder Gondola(Color seat);
/// A mooring pole 3.2 m tall. Its stripes are in the material slot given.
MeshBuilder StripedPole(Color stripe, int slot = 0);
/// Three lanterns on a post, 4 m tall.
MeshBuilder QuayLamp();
/// Pennants on a cord from house to house.
MeshBuilder Bunting();

}  // namespace italy
