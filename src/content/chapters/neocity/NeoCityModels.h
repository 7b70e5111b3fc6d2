#pragma once

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace neocity {

inline constexpr Color kCyan = Rgb(0x3DE8FF);
inline constexpr Color kMagenta = Rgb(0xFF4FD0);
inline constexpr Color kAmber = Rgb(0xFFB84A);
inline constexpr Color kUltraviolet = Rgb(0x9B6BFF);
inline constexpr Color kHull = Rgb(0x332E7D);

/// The neon colours in turn.
Color Neon(int index);
/// Which sides of a tower are built.
enum class Sides { All, FrontAndLeft };

/// A stepped block with lit edges and strips of windows every `floor` metres, 5 m wide. With `FrontAndLeft` only the
/// sides facing -z and -x are built.
MeshBuilder NeonTower(float height, Color neon, RandomStream& random, Sides sides = Sides::All, float floor = 1.7f);
/// A round tower with a glowing band every `floor` metres, 5 m wide.
MeshBuilder DrumTower(float height, Color neon, float floor = 2.2f);
/// A needle that carries a saucer and haloes, 24 m tall.
MeshBuilder Spire();
/// A hoop in the x-y plane round its origin, lit on the inside.
MeshBuilder Ring(float radius, Color neon);
/// Lit arcs that turn about a ring of that radius.
MeshBuilder RingArcs(float radius, Color neon);
/// A screen on a mast, 7 m tall, which shows one of three signs.
MeshBuilder Billboard(int index);
/// A garden of glowing trees under the ribs of a dome, 8 m across.
MeshBuilder SkyGarden();
/// A robot that waves, 8 m tall.
MeshBuilder RobotStatue();
/// A round platform on a stem 12 m long, with its top at y = 0.
MeshBuilder Pad(float radius, Color neon);
/// 1 m long, flying towards +x.
MeshBuilder HoverCar(Color paint);
/// 2 m across, within a tilted ring.
MeshBuilder RingedPlanet();

}  // namespace neocity
