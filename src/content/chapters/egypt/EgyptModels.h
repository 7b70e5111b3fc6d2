#pragma once

#include "engine/render/MeshBuilder.h"

namespace egypt {

inline constexpr Color kSandstone = Rgb(0xF2C583);
inline constexpr Color kOchre = Rgb(0xDC9A5C);
inline constexpr Color kLapis = Rgb(0x3B5BC4);
inline constexpr Color kFaience = Rgb(0x35B9B0);

/// One of five carved signs, 1 m square and seen from -z.
MeshBuilder Glyph(int index, Color color);
/// 1 m tall and 1.6 m along a side, under a golden tip.
MeshBuilder Pyramid();
/// 9 m tall.
MeshBuilder Obelisk();
/// On a plinth 8 m long; 6 m tall.
MeshBuilder Sphinx();
/// A king on his throne, 9 m tall.
MeshBuilder Colossus();
/// A temple's front over the track: two sloping towers and a lintel with a winged sun.
MeshBuilder TempleGate();
/// Three painted columns under a beam along z, 13 m long.
MeshBuilder Colonnade();
/// 6 m tall, leaning towards +x.
MeshBuilder Palm();
/// With a saddle cloth; 3.6 m tall.
MeshBuilder Camel(Color cloth);
/// A pool 6 m across with reeds round it.
MeshBuilder Oasis();
/// Three clay jars.
MeshBuilder Jars();
/// 1 m tall and 2 m across, with a sharp crest.
MeshBuilder Dune(Color sand, int seed);

}  // namespace egypt
