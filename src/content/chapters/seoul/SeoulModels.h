#pragma once

#include "content/models/scenery/Buildings.h"
#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace seoul {

inline constexpr Color kGranite = Rgb(0xD5C9CF);

/// Granite under two painted roofs, 19 m wide, with the track running through it.
MeshBuilder PalaceGate();
/// A tiled house behind its garden wall, 7 m wide.
MeshBuilder Hanok();
/// 6 m square, with windows on its front and its `flanks`.
MeshBuilder GlassTower(float height, RandomStream& random, float storey = 2.5f,
                       scenery::Flanks flanks = scenery::Flanks::Both);
/// Three storeys with an awning and signs on the front and the left, 5 m square: it stands on the right of the track,
/// or mirrored on the left.
MeshBuilder Shop(RandomStream& random);
/// The city's name in neon on a mast, 7 m tall.
MeshBuilder NameSign(Color neon);
/// Its arm reaches towards -x.
MeshBuilder StreetLamp();
MeshBuilder Ginkgo(int seed = 0);
MeshBuilder Bus(Color paint);
/// Lanterns strung between two masts, 6 m to either side of the track.
MeshBuilder FestivalLights();
/// The tower on its wooded hill, 10 m tall in all.
MeshBuilder HillTower();

}  // namespace seoul
