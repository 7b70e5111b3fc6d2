#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace scenery {

inline constexpr Color kLamplight = Rgb(0xFFE29A);

/// A box that stands on `foot`, without an underside.
MeshBuilder Block(Vec3 size, Color color, Vec3 foot = kZero);
/// An upright rectangle, seen from -z.
MeshBuilder Panel(Vec2 size, Color color, Vec3 center = kZero);
/// The part four times, turned about y.
MeshBuilder FourWays(const MeshBuilder& part);

/// The colours of a timber-framed building under tiles.
struct Timberwork {
    Color tiles;
    Color eaves;
    Color posts;
    Color walls;
};

/// A hipped roof that sweeps up at its corners, with its eaves at y = 0. `size` is over the eaves.
MeshBuilder SweptRoof(Vec3 size, Color tiles, Color eaves);
/// One storey of posts and walls, with windows that glow. `size` is without the roof on top of it.
MeshBuilder Hall(Vec3 size, const Timberwork& colors);
/// 4.5 m wide at the foot and 2.4 m a storey, under a golden spire.
MeshBuilder Pagoda(int storeys, const Timberwork& colors);
/// A wall across x with an opening for the track, whose upper corners are cut off.
MeshBuilder Gateway(Vec3 size, Vec2 opening, Color stone, Color lining);
/// Which of a high-rise's flanks have windows: both, only the left one (which alone faces the track when the high-rise
/// stands on the right of it), or neither (where they are only ever seen edge-on).
enum class Flanks { Both, Left, None };
/// A high-rise with rows of windows, some of them dark, on its front and on its `flanks`.
MeshBuilder Highrise(Vec3 size, Color walls, Color glass, const std::vector<Color>& lights, RandomStream& random,
                     float storey = 2, Flanks flanks = Flanks::Both);

/// Glows; 0.8 m across and hanging from its origin.
MeshBuilder PaperLantern(Color paper, Color caps);
/// A cord that sags across x, hung with `count` ornaments which take their turns.
MeshBuilder Garland(float halfWidth, float height, int count, const std::vector<MeshBuilder>& ornaments);
/// A pennant on a pole of that height, flying towards +x.
MeshBuilder Flag(float height, Color cloth, Color pole);

}  // namespace scenery
