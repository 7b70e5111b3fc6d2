#pragma once

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace china {

inline constexpr Color kStone = Rgb(0xE0D3BC);
inline constexpr Color kDarkStone = Rgb(0xB0B3BA);
inline constexpr Color kMoss = Rgb(0x58B878);

/// A clump of canes, up to 9 m tall.
MeshBuilder Bamboo(RandomStream& random);
/// A steep pillar of rock, green on its ledges.
MeshBuilder Karst(float radius, float height, int seed);
/// Sits and eats; 2.3 m tall.
MeshBuilder Panda();
/// The same on a rock, which lifts it 3 m.
MeshBuilder PandaOnRock();
/// A post with a lantern on either side, 4 m tall.
MeshBuilder LanternPost();
/// Lanterns strung between two masts, 5.6 m to either side of the track.
MeshBuilder LanternString();
/// Straddles the wall; 16 m wide.
MeshBuilder Watchtower();
/// Open on all sides, on a stone terrace 3 m high.
MeshBuilder Pavilion();
/// 15 m tall.
MeshBuilder GoldenPagoda();

}  // namespace china
