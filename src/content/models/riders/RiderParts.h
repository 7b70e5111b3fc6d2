#pragma once

#include <functional>

#include "engine/render/MeshBuilder.h"

/// What the riders' looks are put together from.
namespace outfit {

/// Material slots: a part in `kDyed` is multiplied by the rider's colour.
inline constexpr int kPlain = 0, kDyed = 1;
inline constexpr Color kCloth = kWhite, kClothShade = Rgb(0xB9B4D0), kClothDark = Rgb(0x666C99);
inline constexpr float kHeadRadius = 0.25f;
inline constexpr Vec3 kHeadCentre{0, 0.22f, 0};
inline constexpr Vec3 kAlongZ{90, 0, 0};  // lays an upright solid along z
inline constexpr float kSides[] = {-1, 1};

/// Tells whether a point lies within a solid, as the solid's own faces enclose it.
using Cover = std::function<bool(Vec3)>;
/// A solid as `MeshBuilder::Sphere` makes it, with as many sides.
Cover InSphere(float radius, const Placement& at, int sides = 8);
/// A solid as `MeshBuilder::Lathe` turns it, from a profile that rises, with as many sides.
Cover InLathe(std::vector<Vec2> profile, const Placement& at, int sides = 8);
Cover InBevelBox(Vec3 size, float bevel, const Placement& at = {});
/// `part` without the faces that lie wholly within one of `covers`: they never show, yet they cost drawing time.
MeshBuilder Uncovered(const MeshBuilder& part, const std::vector<Cover>& covers);

/// A round head with eyes, brows, nose and a smile. What `hair` covers of the head is left out.
MeshBuilder Face(Color skin, Color brows, const std::vector<Cover>& hair);
/// Goggles on their strap, `height` above the neck on a head or hat of that radius.
void AddGoggles(MeshBuilder& head, float height, float radius, Color strap, Color lens);
/// The profile of a band, for `Lathe`.
std::vector<Vec2> BandProfile(float radius, float bottom, float height);
/// A hoop round the y axis from `bottom` up, with soft edges and open ends: it always wraps something.
void AddBand(MeshBuilder& mesh, float radius, float bottom, float height, Color color, const Placement& at = {});
/// A jacket of that half width over the seat of the trousers.
MeshBuilder Jacket(float width, Color trousers, Color trim);

MeshPtr UpperSleeve(float radius);
MeshPtr SleeveAndMitten(float radius);
MeshPtr Thigh(float radius, Color color);
MeshPtr Shin(float radius, Color color, Color cuff);
MeshPtr Boot(Color color, Color strap);
/// Two mirrored wings from the outlines of the right one's feathers.
MeshPtr Wings(const std::vector<std::vector<Vec2>>& feathers);

}  // namespace outfit
