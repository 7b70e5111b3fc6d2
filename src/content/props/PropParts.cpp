/*
 * Supplies the pieces that the prop builders share: hurting triggers, approach volumes, sounds,
 * loose bodies, warning signs and placement helpers. Most helpers add children or components to an
 * object and return what they made, so that the caller can go on setting it up. Distances ahead of
 * a piece lie on its negative z side, from where the hero comes.
 */
#include "content/props/PropParts.h"

#include "content/models/props/HazardModels.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Names.h"
#include "game/run/blocks/ShardBurst.h"
#include "game/run/dressing/TouchCue.h"
#include "game/run/events/TextLookAtCamera.h"
#include "game/run/hazards/HazardHit.h"
#include "game/run/hazards/ShortLived.h"
#include "game/run/triggers/EventTriggerComponent.h"

namespace props {

// Tag, trigger and HazardHit go on a child, so the object keeps its own tag and colliders.
SceneObject& AddHurt(SceneObject& object, Vec3 size, Vec3 center) {
    SceneObject& hurt = object.AddChild("Hurt");
    hurt.tag = Tags::kNeonObstacles;
    hurt.Add<HazardHit>();
    AddTriggerBox(hurt, size, center);
    return hurt;
}

SceneObject& AddApproach(SceneObject& piece, float farthest, float nearest) {
    // The middle of the track as the piece sees it: for a piece at x = 2 it lies at -2. The piece
    // must have its position by now.
    const float middle = -piece.LocalPosition().x;
    return AddHeroVolume(piece, {middle - track::kOuterHalfWidth, -1, -farthest},
                         {middle + track::kOuterHalfWidth, track::kSkyHeight, -nearest})
        .Object();
}

TouchCue& AddCue(SceneObject& volume, const char* sound, bool once) {
    auto& cue = volume.Add<TouchCue>();
    cue.sound = AudioClip(sound);
    cue.once = once;
    return cue;
}

ShortLived& MakeLoose(SceneObject& object, float seconds, bool held) {
    object.SetLayer(LayerNames::kOnlyGround);
    // A held body is kinematic, so it stays where it is put until something lets it go.
    object.Add<RigidBody>().SetKinematic(held);
    auto& life = object.Add<ShortLived>();
    life.seconds = seconds;
    return life;
}

void AddBurst(SceneObject& object, const Ref<ParticleSystem>& shards) {
    auto& burst = object.Add<ShardBurst>();
    burst.shards = shards;
    burst.count = 7;
}

void MarkDanger(SceneObject& piece, float width, TrackKit& kit) {
    Show(piece.AddChild("Danger"), kit, "danger", models::DangerZone, width - 0.2f, 1.8f);
}

void AddWarningSigns(SceneObject& piece, float ahead, TrackKit& kit) {
    SceneObject& row = AddCentred(piece, "Signs", -ahead);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& post = row.AddChild("Post", {kRight * (side * (track::kHalfWidth + 0.4f))});
        Show(post, kit, "hinge post", models::HingePost);
        SceneObject& sign = post.AddChild("Sign");
        sign.Add<TextLookAtCamera>().diffFromFixedPosition = kUp * 2.1f;
        Show(sign, kit, "warning sign", models::WarningSign);
    }
}

// Takes back the piece's own x, and so lands in the middle whichever lane the piece is in.
SceneObject& AddCentred(SceneObject& piece, const char* name, float z) {
    return piece.AddChild(name, {{-piece.LocalPosition().x, 0, z}});
}

float SideOf(const PieceSpot& spot) {
    return Sign(spot.position.x);
}

std::string CheckAtKerb(const PieceSpot& spot) {
    // The outer edge must pass the centre of the outermost lane. With five lanes, a piece over the
    // middle three ends half a lane short of it and is refused.
    const bool atKerb = std::abs(spot.position.x) + spot.Width() / 2 > track::LaneX(track::kLaneCount - 1);
    // An empty string means that there is no objection.
    return atKerb && spot.lanes <= track::kLaneCount - 2 ? "" : "it lies at a kerb, and covers three lanes at most";
}

}  // namespace props
