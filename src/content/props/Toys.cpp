// Props to ride into, and coloured obstacles other than blocks.

#include "content/models/props/ToyModels.h"
#include "content/props/PropParts.h"
#include "content/props/Props.h"
#include "content/track/pieces/BlockPieces.h"
#include "content/track/pieces/ItemPieces.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Names.h"
#include "game/run/blocks/BlockColoring.h"
#include "game/run/blocks/BreakableComponent.h"
#include "game/run/blocks/BreakablePieceComponent.h"
#include "game/run/blocks/ColorObsManyMaterials.h"
#include "game/run/blocks/NewObstacle.h"
#include "game/run/dressing/ParticleComponent.h"
#include "game/run/events/JumpEvent.h"
#include "game/run/events/ReleaseEvents.h"
#include "game/run/events/TrackMarkers.h"
#include "game/run/hazards/BouncableComponent.h"
#include "game/run/movers/RotateXYZ.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/triggers/ChildTriggerComponent.h"
#include "game/run/triggers/EventTriggerComponent.h"

namespace {

using namespace props;

void BuildBoxes(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kSize = 0.78f;
    piece.Add<BreakEvent>().impactPower = 330;
    const float halfWidth = spot.Width() / 2;
    // The volume ends where the boxes are centred and begins 1 before them, so the hero touches it
    // as he rides in.
    AddCue(AddHeroVolume(piece, {-halfWidth, 0, -1}, {halfWidth, 2, 0}).Object(), kClatterSound, true);
    for (int tier = 0; tier < 2; ++tier) {
        // The upper tier has one box fewer, so each of its boxes rests over a gap. One lane gives
        // 2 and 1, and three lanes give 6 and 5.
        const int count = spot.lanes * 2 - tier;
        for (int i = 0; i < count; ++i) {
            // The boxes stand half a lane apart, centred on the piece: two of them lie a quarter
            // of a lane to either side. The tiers are centred at 0.39 and 1.17.
            const Vec3 at{(i - (count - 1) / 2.0f) * track::kLaneWidth / 2, (tier + 0.5f) * kSize, 0};
            // Turns of -7, 0 and 7 degrees follow one another, shifted by one in the upper tier,
            // so the stack looks less regular.
            SceneObject& box = piece.AddChild("Box", {at, kUp * ((i + tier) % 3 * 7.0f - 7)});
            MakeLoose(box, 1.2f, true);
            box.Require<RigidBody>().velocity = {0, 3.5f, 10};
            box.Add<BoxCollider>().size = Vec3(kSize);
            Show(box, kit, "carton", models::Carton, kSize);
            // The upper boxes stand on others, so only the lower tier casts a shadow on the track.
            if (tier == 0) kit.AddShadow(box, Vec2(1.3f));
        }
    }
}

void BuildPot(SceneObject& piece, const PieceSpot&, TrackKit& kit) {
    // The breaking is set up on the piece, while the tag, trigger and body are on its child "Pot".
    // `breakTag` and the pot's tag must stay the same.
    auto& breakable = piece.Add<BreakableComponent>();
    breakable.breakTag = Tags::kTarget;
    breakable.breakForce = 950;
    breakable.breakOffset = {0, -1, -1.5f};
    breakable.breakRadius = 30;
    breakable.lifeTime = 0.15f;
    SceneObject& pot = piece.AddChild("Pot");
    pot.tag = Tags::kTarget;
    pot.Add<BreakablePieceComponent>();
    pot.Add<ChildTriggerComponent>();
    pot.Add<RigidBody>().SetKinematic(true);
    // Reaches from 0.05 to 1.15 above the ground.
    AddTriggerBox(pot, {0.9f, 1.1f, 0.9f}, kUp * 0.6f);
    Show(pot, kit, "amphora", models::Amphora);
    kit.AddShadow(pot, Vec2(1.4f));
    AddBurst(pot, kit.shards);
    AddCue(pot, kClatterSound);
}

void BuildSnowman(SceneObject& piece, const PieceSpot&, TrackKit& kit) {
    SceneObject& figure = Show(piece.AddChild("Figure"), kit, "snowman", models::Snowman).Object();
    kit.AddShadow(figure, Vec2(1.7f));
    ParticleSystem& flurry = AddShards(piece.AddChild("Flurry", {kUp}));
    flurry.mesh = nullptr;
    flurry.playOnEnable = true;
    flurry.bursts = {{0, 22}};
    // The flurry waits switched off. Because it plays when enabled, switching it on is all it
    // takes to send out its 22 flakes.
    flurry.Object().SetActive(false);

    auto& hit = piece.Add<ParticleComponent>();
    // The figure and the flurry are the two halves of a swap at the hit: one to switch off, one to
    // switch on.
    hit.hitOffOb = figure;
    hit.hitOnOb = flurry.Object();
    piece.Add<SlowComponent>();
    AddTriggerBox(piece, {1, 2, 1}, kUp);
    AddCue(piece, kClatterSound, true);
}

// Only a hero who falls onto it leaves the ground again: one who rides over it is held down by his board.
void BuildBumper(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kLength = 5, kCatchHeight = 0.6f;
    // This shapes only the arc of coins. The bounce itself comes from the values on
    // BouncableComponent, so a change there calls for a new arc here.
    constexpr Vec3 kRebound{0, 6.4f, 12};  // of a hero who comes from a plain pad
    auto& bumper = piece.Add<BouncableComponent>();
    // The piece is both the trigger and the thing that bounces, so it carries the very tag it
    // looks for.
    bumper.bounceTag = piece.tag = Tags::kTarget;
    bumper.isSelfTrigger = true;
    bumper.bounceDir = kUp;
    bumper.bounceLength = 12.2f;
    piece.Add<ChildTriggerComponent>();
    // Runs from 1 before the piece to 4 behind it, and from the ground up to the catch height. The
    // mat is placed from the same front edge.
    AddTriggerBox(piece, {spot.Width(), kCatchHeight, kLength}, {0, kCatchHeight / 2, kLength / 2 - 1});
    AddCue(piece, "effects/jump_pedal");
    Show(piece.AddChild("Mat", {kBack}), kit, "trampoline", models::Trampoline, spot.Width(), kLength);
    // The arc starts at the catch height, where the hero is thrown up.
    AddCoinArc(piece, {0, kCatchHeight, 1}, kRebound, static_cast<int>(spot["coins"]), kit);
}

void BuildGust(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    const float halfWidth = spot.Width() / 2;
    auto& gust = piece.Add<JumpEvent>();
    gust.frontForce = 6;
    // With no height the jump event becomes a plain push forwards.
    gust.heightForce = 0;
    gust.forceMode = ForceMode::VelocityChange;
    AddCue(AddHeroVolume(piece, {-halfWidth, 0, 0}, {halfWidth, 2, 1}).Object(), "effects/accel_pedal");
    Show(piece, kit, "wind arch", models::WindArch, spot.Width());
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& wheel = piece.AddChild("Pinwheel", {{side * halfWidth, 2.1f, 0}});
        // Opposite signs make the two wheels turn in mirror image.
        wheel.Add<RotateXYZ>().rotationVec3 = kForward * (side * 420);
        Show(wheel, kit, "pinwheel", models::Pinwheel);
    }
}

/// Shows a model whose first slot a coloured obstacle will paint, and gives it its trigger.
ColorSet AddColoredBody(SceneObject& object, const PieceSpot& spot, MeshBuilder (*model)(int), TrackKit& kit) {
    const int slot = spot.mark - kSlotLetters[0];
    // The model is built for the slot's shuffled id in the current theme, while the ColorSet
    // returned below keeps the plain slot number.
    MeshRenderer& renderer = Show(object, kit, spot.kind->name, model, ThemeManager::Instance().GetShuffledId(slot));
    // Puts the paintable material first and moves the model's own to second place. The old front
    // is read before the list is replaced.
    renderer.materials = {MakeMaterial(std::string(BlockColoring::kColorableNames[0])), renderer.materials.front()};
    object.tag = Tags::kObstacles;
    AddTriggerBox(object, {1.16f, 1.4f, 1.2f}, kUp * 0.75f);
    kit.AddShadow(object, Vec2(2.1f));
    AddBurst(object, kit.shards);
    return {.id = slot};
}

void BuildTotem(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // The right side of an assignment runs first, so the body, its tag and its trigger are in
    // place before NewObstacle is added.
    piece.Add<NewObstacle>().colorSet = AddColoredBody(piece, spot, models::Totem, kit);
}

void BuildBarrels(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    // The group sits on the piece, and each lane's barrel is a child with its own trigger, colour
    // and body.
    AddBlockGroup(piece, spot.lanes);
    for (int lane = 0; lane < spot.lanes; ++lane) {
        SceneObject& barrel = piece.AddChild("Barrel", {kRight * spot.LaneOffset(lane)});
        const ColorSet color = AddColoredBody(barrel, spot, models::Barrel, kit);
        barrel.Add<ColorObsManyMaterials>().colorSet = color;
        barrel.Add<BreakablePieceComponent>();
        // Kinematic, so the barrel stands still and does not fall or get pushed about.
        barrel.Add<RigidBody>().SetKinematic(true);
    }
}

}  // namespace

void RegisterToys() {
    PieceKinds::Register({.name = "boxes", .spans = true, .build = BuildBoxes});
    PieceKinds::Register({.name = "pots", .build = BuildPot});
    PieceKinds::Register({.name = "snowman", .build = BuildSnowman});
    // Without a "coins" option on the map, the bumper asks for an arc of 0 coins.
    PieceKinds::Register({.name = "bumper", .spans = true, .options = {{"coins", 0}}, .build = BuildBumper});
    PieceKinds::Register({.name = "gust", .spans = true, .build = BuildGust});
    // The marks supply the letter from which AddColoredBody works out the colour slot.
    PieceKinds::Register({.name = "totem", .marks = kSlotLetters, .options = {{"step", 4}}, .build = BuildTotem});
    PieceKinds::Register(
        {.name = "barrels", .marks = kSlotLetters, .spans = true, .options = {{"step", 4}}, .build = BuildBarrels});
}
