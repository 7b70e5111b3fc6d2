/*
 * Builds the coloured obstacles of the track and the paint that goes with them. A row of blocks is
 * a group with one ColorBreakParent, which answers a hit for the blocks below it. Blocks, puddles
 * and cans all go through AddColoredModel, which makes a mesh for each colour and hands the list
 * to the component that owns the object. They burst through the kit's shared particle system, so
 * `kit.shards` should be set before pieces are built; AddShards configures such a system.
 */
#include "content/track/pieces/BlockPieces.h"

#include "content/models/track/BlockModels.h"
#include "content/track/PieceKind.h"
#include "engine/base/Format.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Names.h"
#include "game/run/blocks/BreakablePieceComponent.h"
#include "game/run/blocks/ColorBreakParent.h"
#include "game/run/blocks/ColorObstacle.h"
#include "game/run/blocks/ShardBurst.h"
#include "game/run/items/PaintItemComp.h"

namespace {

constexpr char kAnyColor = '?';

using ColoredModel = std::function<MeshBuilder(int colorId)>;

/// Shows a model in a colour of the run, which bursts into shards. Returns its mesh for each colour.
std::vector<MeshPtr> AddColoredModel(SceneObject& object, const std::string& name, const ColoredModel& model,
                                     TrackKit& kit) {
    std::vector<MeshPtr> meshes;
    for (int id = 0; id < track::kColorCount; ++id) {
        // The slot letter is part of the name, so "blockA" to "blockD" are four shared meshes.
        // Their order in the list is the colour id, which is how the owners index it.
        meshes.push_back(kit.Shared(name + kSlotLetters[id], [&](MeshBuilder& mesh) { mesh = model(id); }));
    }
    object.Add<MeshRenderer>(meshes.front(), std::vector{DefaultMaterial(), DefaultMaterial()});
    object.Add<ShardBurst>().shards = kit.shards;
    return meshes;
}

// The trigger is 1.16 m wide and lanes are 1.7 m apart, which leaves 0.54 m between neighbours. A
// hero with a radius of 0.3 m needs 0.6 m, so the gap stays closed to him. A wider gap would open
// a way through a row.
void AddBlock(SceneObject& group, float x, int slot, TrackKit& kit) {
    SceneObject& block = group.AddChild("Block", {{x, models::kBlockSize / 2, 0}});
    block.tag = Tags::kObstacles;
    auto& obstacle = block.Add<ColorObstacle>();
    // This is a slot of the run, not a fixed colour.
    obstacle.colorSet = ColorSet{.id = slot};
    obstacle.meshByColor = AddColoredModel(block, "block", models::Block, kit);
    block.Add<BreakablePieceComponent>();
    block.Add<RigidBody>().SetKinematic(true);
    // Narrower than it looks, to forgive a graze; still too wide to slip between two.
    AddTriggerBox(block, {1.16f, 1.4f, 1.3f});
    kit.AddShadow(block, {2.3f, 2.3f});
}

void BuildPaint(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    piece.SetLayer(LayerNames::kItems);
    auto& paint = piece.Add<PaintItemComp>();
    paint.Type = ItemType::Paint;
    for (int slot = 0; slot < track::kColorCount; ++slot) {
        // A '?' puts all four slots in the set, while a 'B' leaves just slot 1.
        if (spot.mark == kAnyColor || spot.mark == kSlotLetters[slot]) paint.PotentialColorSet.push_back({.id = slot});
    }
    const auto puddle = [&](int colorId) { return models::SpilledPaint(colorId, spot.Width()); };
    // The lane count is in the name because the puddle's shape depends on the width. Without it, a
    // puddle of three lanes would show the mesh of whichever width was built first.
    paint.meshByColor = AddColoredModel(piece, Format("paint {0}", spot.lanes), puddle, kit);
    AddTriggerBox(piece, {spot.Width() - 0.4f, 1.6f, 1.6f}, {0, 0.8f, 0});
}

void BuildPaintCan(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // Raises the origin on top of any `height` from the layout. At height 0, the 0.6 m trigger
    // cube around it reaches from 0.5 to 1.1 m.
    piece.Translate(kUp * 0.8f);
    piece.SetLayer(LayerNames::kItems);
    auto& paint = piece.Add<PaintItemComp>();
    paint.Type = ItemType::DirectPaint;
    // The letters follow one another, so the difference is the slot: 'C' gives 2. CheckPicture has
    // already refused letters outside the kind's marks.
    paint.PotentialColorSet = {{.id = spot.mark - kSlotLetters[0]}};
    paint.meshByColor = AddColoredModel(piece, "can", models::PaintCan, kit);
    AddTriggerBox(piece, Vec3(0.6f));
    kit.AddShadow(piece, {1.2f, 1.2f});
}

}  // namespace

void AddBlockGroup(SceneObject& group, int count) {
    // A wrong block is knocked ahead of the hero, and shatters in the air.
    auto& parent = group.Add<ColorBreakParent>();
    parent.breakForce = 560;
    parent.breakOffset = {0, -0.7f, -1.5f};
    parent.breakRadius = 30;
    parent.lifeTime = 0.25f;

    // Penguins go round solids only. On this layer it is one to their eyes, and to nobody else.
    SceneObject& bar = group.AddChild("Penguin Bar", {{0, 0.5f, -0.8f}});
    bar.SetLayer(LayerNames::kOnlyGround);
    // The bar is 0.2 m narrower than its lanes: three blocks give 4.9 m. It stands on the ground,
    // 1 m high.
    bar.Add<BoxCollider>().size = {count * track::kLaneWidth - 0.2f, 1, 0.2f};
}

void BuildBlocks(SceneObject& group, int slot, int count, TrackKit& kit) {
    AddBlockGroup(group, count);
    // Centres the row on the group's origin: three blocks stand at -1.7, 0 and 1.7, two at -0.85
    // and 0.85.
    for (int i = 0; i < count; ++i) AddBlock(group, (i - (count - 1) / 2.0f) * track::kLaneWidth, slot, kit);
}

ParticleSystem& AddShards(SceneObject& holder) {
    auto& shards = holder.Add<ParticleSystem>();
    // The system stays idle until something asks it for a burst, and then does not repeat.
    shards.playOnEnable = shards.loop = false;
    shards.look = ParticleSystem::Look::Mesh;
    shards.mesh = MeshBuilder().Box(kOne, kWhite).Build();
    shards.palette = {kWhite, kWhite, Rgb(0xD8D8E8)};
    shards.shape = ParticleSystem::Shape::Cone;
    shards.direction = {0, 1, 0.3f};
    shards.spread = 75;
    shards.radius = 0.6f;
    shards.speed = {3.5f, 7.5f};
    shards.gravity = {0, -16, 0};
    shards.lifetime = {0.45f, 0.7f};
    shards.size = {0.16f, 0.38f};
    shards.spin = {200, 600};
    // Shards keep their full size at first and shrink to nothing, so they do not vanish abruptly
    // at the end of their life.
    shards.sizeOverLife = {1, 1, 0.8f, 0};
    return shards;
}

void RegisterBlockPieces() {
    PieceKinds::Register({.name = "blocks",
                          .marks = kSlotLetters,
                          .spans = true,
                          .options = {{"step", 4}},
                          .build = [](SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
                              BuildBlocks(piece, spot.mark - kSlotLetters[0], spot.lanes, kit);
                          }});
    PieceKinds::Register(
        {.name = "paint", .marks = std::string(kSlotLetters) + kAnyColor, .spans = true, .build = BuildPaint});
    // A can does not span, so "AA" is two cans, while for blocks it is one row of two.
    PieceKinds::Register({.name = "can", .marks = kSlotLetters, .build = BuildPaintCan});
}
