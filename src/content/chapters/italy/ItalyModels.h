#pragma once

#include <optional>

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace italy {

inline constexpr Color kMarble = Rgb(0xFFF3E4);
inline constexpr Color kBrick = Rgb(0xD9694F);
inline constexpr Color kCanal = Rgb(0x45B8BC);
inline constexpr float kHouseWidth = 5;
inline constexpr float kStorey = 2.5f;

/// Of a canal house's walls, without its roof.
constexpr float WallHeight(int storeys) {
    return storeys * kStorey + 0.6f;
}

/// What of a house's front the house that stands against it hides, in the house's own metres: everything below `top`
/// that lies beyond `openTo` on x, for the canal is on the -x side.
struct Neighbour {
    float top = 0;
    float openTo = 0;
};

/// Square, plastered in one of several colours, with windows on its front and on its -x side. Without a neighbour,
/// the far half of the lowest storey's front is left out; with one, all that it hides.
MeshBuilder CanalHouse(int storeys, int colorIndex, std::optional<Neighbour> neighbour = {});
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
