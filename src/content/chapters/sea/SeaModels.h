#pragma once

#include "engine/render/MeshBuilder.h"

namespace sea {

inline constexpr Color kWhitewash = Rgb(0xFFFDF8);
inline constexpr Color kDomeBlue = Rgb(0x2468E5);
inline constexpr Color kLagoon = Rgb(0x1FBFD9);
inline constexpr Color kCliff = Rgb(0xD9A07E);
/// Of a windmill's sails, from its foot.
inline constexpr Vec3 kMillHub{0, 5.3f, -2.2f};

/// A rock with a level top at `height`, in a ring of shallows.
MeshBuilder Islet(float radius, float height, int seed = 0);
/// A whitewashed cube, 3 m wide; every other one has a vaulted roof.
MeshBuilder CubeHouse(int index);
/// Under a blue dome; 4.6 m wide and 7.5 m tall.
MeshBuilder Chapel();
/// Houses that climb a rock to a chapel, 14 m across.
MeshBuilder Village(int seed);
/// A rock 1 m tall and 4 m wide with a white town along its crest, for the distance.
MeshBuilder Headland(int seed);
/// Without its sails; 7.5 m tall.
MeshBuilder Windmill();
/// A wheel of sails in the x-y plane, 7 m across.
MeshBuilder MillSails();
/// 11 m tall.
MeshBuilder Lighthouse();
/// A white arch over the track, with three bells on top.
MeshBuilder BellGate();
/// 5 m long along z and 7 m tall.
MeshBuilder Sailboat(Color sail);
/// 3 m long and arched in its leap towards -x.
MeshBuilder Dolphin();
/// A flowering bush in a blue pot, 1.8 m tall.
MeshBuilder FlowerPot(int seed = 0);
/// Striped, 2.8 m tall.
MeshBuilder Parasol(Color stripe);

}  // namespace sea
