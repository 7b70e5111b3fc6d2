/*
 * Loads track layouts from the resources and wraps them in templates of ground, pieces and flight
 * maps for the pool. `LoadTracks` sorts them by difficulty, and the lambdas made here carry the
 * layout or its pits together with the shared kit. When a lambda runs, `BuildRail` lays the ground
 * around the pits and `TrackLayout::Build` places the pieces. `AddScenery` dresses the sides, both
 * for the theme's decorations and for the bare track at either end.
 */
#include "content/track/Segments.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/math/Random.h"
#include "game/core/Names.h"
#include "game/run/track/OutOfCameraRecycle.h"
#include "game/run/track/PoolableObject.h"

namespace {

using namespace Kestrow::Pool;
using namespace track;
using KitPtr = std::shared_ptr<TrackKit>;
using Folders = std::vector<std::string>;

constexpr float kSceneryClearance = 7.5f;
constexpr float kFlightLift = 2.1f;  // from a flight map's origin to where its pieces count their height from

struct Stretch {
    float from, to;
};

std::vector<Stretch> PitsOf(const TrackLayout& layout) {
    std::vector<Stretch> pits;
    for (const PieceSpot& spot : layout.pieces) {
        // A kind that cuts the ground must declare the option "length", or the lookup throws.
        if (spot.kind->cutsGround) pits.push_back({spot.position.z, spot.position.z + spot["length"]});
    }
    // `BuildRail` walks the pits from near to far with a single running z, so it depends on this
    // order.
    std::ranges::sort(pits, {}, &Stretch::from);
    return pits;
}

void AddGround(SceneObject& segment, Stretch stretch, TrackKit& kit) {
    // Empty stretches are normal: they arise when a pit starts at the edge of the segment or
    // overlaps the one before.
    if (stretch.to <= stretch.from) return;
    // One floor box carries the whole stretch, and only the visible ground is cut into slices.
    AddFloor(segment, {-kOuterHalfWidth, -kPitDepth, stretch.from}, {kOuterHalfWidth, 0, stretch.to});
    for (float z = stretch.from; z < stretch.to; z += kSliceLength) {
        const float length = std::min(kSliceLength, stretch.to - z);
        // The name includes the length because slices of equal length share a mesh, and a
        // shortened last slice needs its own.
        kit.AddModel(segment.AddChild("Ground", {{0, 0, z}}), Format("ground {0}", length),
                     [&](MeshBuilder& mesh) { kit.look.ground(mesh, length); });
    }
}

void AddPit(SceneObject& segment, Stretch pit, TrackKit& kit) {
    const float length = pit.to - pit.from;
    kit.AddModel(segment.AddChild("Pit", {{0, 0, pit.from}}), Format("pit {0}", length), [&](MeshBuilder& mesh) {
        const Color rim = kit.look.pit, depth = Lerp(rim, palette::kInk, 0.85f);
        // `left` and `right` are as seen from inside the pit, which gives all four walls the same
        // winding. That is why the near wall runs from x to -x.
        const auto wall = [&](Vec3 left, Vec3 right) {
            mesh.Fade(left, right, right + kDown * kPitDepth, left + kDown * kPitDepth, rim, depth);
        };
        const float x = kOuterHalfWidth;
        mesh.Glow(0.6f);
        wall({-x, 0, length}, {x, 0, length});
        wall({x, 0, 0}, {-x, 0, 0});
        // Steps of 2 m keep the faces short enough to follow the world bend. The length has to be
        // even: at 5, the last step would reach 6.
        for (float z = 0; z < length; z += 2) {
            wall({-x, 0, z}, {-x, 0, z + 2});
            wall({x, 0, z + 2}, {x, 0, z});
            mesh.Quad({-x, -kPitDepth, z}, {-x, -kPitDepth, z + 2}, {x, -kPitDepth, z + 2}, {x, -kPitDepth, z}, depth);
        }
    });
}

/// Makes `segment` a pooled stretch of ground with holes where the layout has them.
void BuildRail(SceneObject& segment, const std::vector<Stretch>& pits, TrackKit& kit) {
    segment.tag = Tags::kMap;
    // High enough to notice a hero on a rocket.
    AddTriggerBox(segment, {2 * kOuterHalfWidth, kSkyHeight, kSegmentLength}, {0, kSkyHeight / 2, kSegmentLength / 2});
    segment.Add<Carrowen::Tools::PoolableObject>();
    segment.Add<Kestrow::OutOfCameraRecycle>().DestroyBehindBoundsZ = 5;
    // `z` is how far the segment is finished. With pits at 20 to 30 and 25 to 35, ground goes to
    // 20 and a pit to 30; the next ground, 30 to 25, is empty, and the second pit is trimmed to 30
    // to 35.
    float z = 0;
    for (const Stretch pit : pits) {
        // A pit that lies wholly within the ones before adds nothing, and would otherwise move `z`
        // back.
        if (pit.to <= z) continue;
        AddGround(segment, {z, pit.from}, kit);
        AddPit(segment, {std::max(z, pit.from), pit.to}, kit);
        z = pit.to;
    }
    AddGround(segment, {z, kSegmentLength}, kit);
}

/// Bare track beyond either end, so that neither end of the world is ever seen.
void AddBareTrack(SceneObject& segment, float z, TrackKit& kit) {
    AddGround(segment, {z, z + kSegmentLength}, kit);
    AddScenery(segment, z, 0, kit);
}

// Unlike `MakeSegment`, this puts ground and pieces into one template. The bare track lies
// directly behind the start, from `-kSegmentLength` to 0.
Template FirstMap(const TrackLayout& layout, const KitPtr& kit) {
    // `[=]` copies the layout itself and not the reference, so the template does not depend on the
    // caller's object.
    return {layout.name, [=](SceneObject& segment) {
                BuildRail(segment, PitsOf(layout), *kit);
                AddBareTrack(segment, -kSegmentLength, *kit);
                layout.Build(segment.AddChild(layout.name), *kit);
            }};
}

TolvMapObject FinishMap(const TrackLayout& layout, const KitPtr& kit) {
    TolvMapObject map = MakeSegment(layout, TolvMapDifficulty::HARDCORE, kit);
    // Only the rail of the ordinary segment is replaced, to add bare track past its end; the
    // obstacles stay as `MakeSegment` made them.
    map.RailPrefab = {"Run-out", [kit, pits = PitsOf(layout)](SceneObject& segment) {
                          BuildRail(segment, pits, *kit);
                          AddBareTrack(segment, kSegmentLength, *kit);
                      }};
    return map;
}

// A flight map has pieces but no rail, so a kind that cuts the ground opens no pit here. A piece
// at height 1 stands 3.1 above the map's origin.
TolvFlyFeverMap FlightMap(const TrackLayout& layout, const KitPtr& kit) {
    return {.FlyMapPrefab = {layout.name, [=](SceneObject& map) {
                                 layout.Build(map.AddChild("Pieces", {kUp * kFlightLift}), *kit);
                             }}};
}

std::vector<TrackLayout> LoadAll(const Folders& folders, std::string_view subfolder) {
    std::vector<TrackLayout> layouts;
    for (const std::string& folder : folders) {
        for (const std::string& file : Resources::List(Format("tracks/{0}/{1}", folder, subfolder))) {
            layouts.push_back(TrackLayout::Load(file));
        }
    }
    return layouts;
}

// The folders are tried in order and the first that has the file wins, whereas `LoadAll` gathers
// the files of all of them.
std::optional<TrackLayout> LoadFirst(const Folders& folders, std::string_view name) {
    for (const std::string& folder : folders) {
        const std::string file = Format("tracks/{0}/{1}.track", folder, name);
        if (const auto text = Resources::Read(file)) return TrackLayout::Parse(*text, file);
    }
    return std::nullopt;
}

}  // namespace

TolvMapObject MakeSegment(const TrackLayout& layout, TolvMapDifficulty difficulty, const KitPtr& kit) {
    // The pits are worked out once, when the template is made. Ground and pieces are separate
    // templates in the same segment coordinates, so both need the same origin for the holes to
    // meet their pieces.
    return {
        .difficulty = difficulty,
        .RailPrefab = {"Ground",
                       [kit, pits = PitsOf(layout)](SceneObject& segment) { BuildRail(segment, pits, *kit); }},
        .ObstaclesPrefab = {layout.name, [=](SceneObject& pieces) { layout.Build(pieces, *kit); }},
    };
}

TolvriderMapAsset LoadTracks(const Folders& folders, const KitPtr& kit) {
    TolvriderMapAsset asset;
    const auto loadLevel = [&](TolvMapDifficulty difficulty, const std::string& name, auto& list, auto* coinMap) {
        for (const TrackLayout& layout : LoadAll(folders, name)) list.push_back(MakeSegment(layout, difficulty, kit));
        if (!coinMap) return;
        // Without such a file in any folder, the coin map keeps its default value.
        if (const auto layout = LoadFirst(folders, "coins/" + name)) *coinMap = MakeSegment(*layout, difficulty, kit);
    };
    loadLevel(TolvMapDifficulty::SUPER_EASY, "super-easy", asset.SuperEasyMapList, &asset.SuperEasyCoinMap);
    loadLevel(TolvMapDifficulty::EASY, "easy", asset.EasyMapList, &asset.EasyCoinMap);
    loadLevel(TolvMapDifficulty::NORMAL, "normal", asset.NormalMapList, &asset.NormalCoinMap);
    loadLevel(TolvMapDifficulty::HARD, "hard", asset.HardMapList, &asset.HardCoinMap);
    // Hardcore has no coin layout of its own, and its slot takes the finish below. The cast is
    // needed because `auto*` cannot be deduced from a bare `nullptr`.
    loadLevel(TolvMapDifficulty::HARDCORE, "hardcore", asset.HardCoreMapList, static_cast<TolvMapObject*>(nullptr));
    if (const auto layout = LoadFirst(folders, "first")) asset.FirstRailMap = FirstMap(*layout, kit);
    if (const auto layout = LoadFirst(folders, "finish")) asset.HardCoreCoinMap = FinishMap(*layout, kit);
    for (const TrackLayout& layout : LoadAll(folders, "flight"))
        asset.FlyFeverMapList.push_back(FlightMap(layout, kit));
    return asset;
}

void AddScenery(SceneObject& parent, float z, int deal, TrackKit& kit) {
    std::vector<int> deck(kit.look.sceneryVariants);
    std::iota(deck.begin(), deck.end(), 0);
    RandomStream dealer(deal);
    // Each step swaps in one of the variants not yet dealt, so none repeats within a deck. The
    // seed is the deal, which makes its order the same at every build.
    for (int i = 0; i < std::ssize(deck); ++i) std::swap(deck[i], deck[dealer.Int(i, kit.look.sceneryVariants)]);

    for (size_t slice = 0; slice * kSliceLength < kSegmentLength; ++slice) {
        // When the slices outnumber the variants the deck starts again: with 10 variants, slice 12
        // would take card 2. There must be at least one variant, as the remainder by zero is
        // undefined.
        const int variant = deck[slice % deck.size()];
        SceneObject& object = parent.AddChild("Scenery", {{0, 0, z + slice * kSliceLength}});
        kit.AddSpanningModel(object, Format("scenery {0}", variant), kSceneryClearance, [&](MeshBuilder& mesh) {
            // Seeded by the variant and not by the deal: the model is named after the variant
            // alone, so its mesh must come out the same whichever deal asks for it.
            RandomStream random(variant + 1);
            kit.look.scenery(mesh, random, variant);
        });
        // Moving parts are added to every slice's own object, apart from the model.
        if (kit.look.motion) kit.look.motion(object, variant);
    }
}
