// Hazards that send something down the track at the hero.

#include "content/models/props/HazardModels.h"
#include "content/props/PropParts.h"
#include "content/props/Props.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Names.h"
#include "game/run/events/ReleaseEvents.h"
#include "game/run/hazards/HazardHit.h"
#include "game/run/hazards/IceShooter.h"
#include "game/run/hazards/ShortLived.h"
#include "game/run/hazards/TripleShooterComponent.h"
#include "game/run/machines/ShootAIComponent.h"
#include "game/run/movers/MoveTowardsParent.h"

namespace {

using namespace props;

constexpr float kFiringDistance = 48;  // to the hero
// The painted line of fire, the danger zones, the turret's signs and the carts' buffer all depend
// on this, so a change moves them together.
constexpr float kRange = 26;           // metres ahead of a piece within which he meets what it sends
constexpr Color kIronBall = Rgb(0x2C3563), kIceBall = Rgb(0x6FD0FF);
constexpr float kSnowballSpacing = 5;
constexpr int kSnowballCount = 3;

ShortLived& MakeBall(SceneObject& ball, float radius, Color color, float seconds, bool held, TrackKit& kit) {
    // This comes first, because it adds the body that the following lines set up and the
    // ShortLived that the hurting child refers to.
    ShortLived& life = MakeLoose(ball, seconds, held);
    // The spin of a ball that rolls towards the hero at 6 metres a second: angular speed is speed
    // over radius, so a radius of 0.6 gives 10 radians a second.
    ball.Require<RigidBody>().angularVelocity = kLeft * (6 / radius);
    auto& collider = ball.Add<SphereCollider>();
    collider.SetRadius(radius);
    collider.bounciness = 0.3f;
    Show(ball, kit, "ball", models::SpikedBall, radius, color);
    kit.AddShadow(ball, Vec2(radius * 2.6f));
    AddBurst(ball, kit.shards);
    // The box is 1.25 radii wide against a ball of two, which forgives a graze. Through `breaks`
    // the hit knows which ball it belongs to.
    AddHurt(ball, Vec3(radius * 1.25f), kZero).Require<HazardHit>().breaks = life;
    return life;
}

/// The kit lives as long as the scene, and so as long as whatever fires.
Template ShotOf(float radius, Color color, float mass, TrackKit& kit) {
    // Radius, colour and mass are copied, since the callback runs after this function has
    // returned.
    return {"Shot", [=, &kit](SceneObject& shot) {
                // Not held, so physics moves the shot from the moment it is made.
                ShortLived& life = MakeBall(shot, radius, color, 2.8f, false, kit);
                life.isShot = true;
                life.sound = AudioClip("effects/prop_shot");
                shot.Require<RigidBody>().mass = mass;
            }};
}

void MarkLineOfFire(SceneObject& object, TrackKit& kit) {
    Show(object.AddChild("Line of Fire"), kit, "line of fire", models::LineOfFire, kRange);
}

// The pitch shapes only the model. The hurting box stays upright, so the level cannon and the
// tilted mortar share one size.
void AddCannonBody(SceneObject& cannon, float pitch, Color barrel, TrackKit& kit) {
    Show(cannon, kit, "cannon", models::Cannon, pitch, barrel);
    kit.AddShadow(cannon, {2.2f, 2.6f});
    AddHurt(cannon, {1.1f, 1.4f, 1.6f}, kUp * 0.7f);
    MarkLineOfFire(cannon, kit);
}

void BuildCannons(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    using namespace vandrel::ai;
    // An empty state that stands for "no change". The transition and each cannon's `remainState`
    // must point to this same object.
    static const State remain;
    // The states are shared by all cannons, so whatever differs between them belongs in their
    // ShootAIComponent. The null pointer stands where the next state would be, as nothing follows
    // firing.
    static const State firing{{std::make_shared<ShootAction>()},
                              {{std::make_shared<ShootDecision>(), nullptr, &remain}}};

    piece.Add<MultipleCannonComponent>();
    // One volume on the parent serves the whole row of cannons.
    AddApproach(piece, kFiringDistance);
    for (int lane = 0; lane < spot.lanes; ++lane) {
        SceneObject& object = piece.AddChild("Cannon", {kRight * spot.LaneOffset(lane)});
        AddCannonBody(object, 0, kIronBall, kit);
        auto& cannon = object.Add<ShootAIComponent>();
        cannon.currentState = &firing;
        cannon.remainState = &remain;
        cannon.shootPrefab = ShotOf(0.6f, kIronBall, 1, kit);
        // The pitch of 0 must match the one given to AddCannonBody, or shots would not leave from
        // the mouth of the barrel.
        cannon.shootPosition = object.AddChild("Muzzle", {models::CannonMuzzle(0)});
        cannon.shootDirection = kBack;
        cannon.shootSpeed = 9;
        cannon.shootCount = static_cast<int>(spot["shots"]);
        cannon.shootDelay = 0.9f;
    }
}

void BuildMortar(SceneObject& piece, const PieceSpot&, TrackKit& kit) {
    constexpr float kPitch = 35;
    AddCannonBody(piece, kPitch, kIceBall, kit);
    piece.AddChild(IceShooter::kShootPoint, {models::CannonMuzzle(kPitch)});
    auto& mortar = piece.Add<IceShooter>();
    mortar.isShooter = true;
    mortar.waitShootTime = 0.8f;
    mortar.iceBall = ShotOf(0.65f, kIceBall, 1.6f, kit);  // at this mass it comes down after 12 m
    // The volume runs from 58 to 14 metres ahead. It ends before the last stretch, where the ball
    // comes down.
    AddApproach(piece, kFiringDistance + 10, 14);
}

void BuildTurret(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kHeight = 5.6f;
    // With three lanes this is one lane's width, so there is a muzzle over the middle of each
    // lane. With five, the outer two stand 5/3 of a lane from the middle.
    const float spread = spot.Width() / 3;
    auto& turret = piece.Add<TripleShooterComponent>();
    turret.moveTo = kUp * kHeight;
    turret.duration = 0.7f;
    turret.ballPrefab = ShotOf(0.85f, kIronBall, 1, kit);
    AddCue(AddApproach(piece, kFiringDistance - 2), kMachineSound);
    AddWarningSigns(piece, kRange + 6, kit);
    // The gantry waits one full height below ground, and `moveTo` is that same height upwards, so
    // it ends level with the track.
    SceneObject& gantry = piece.AddChild("Gantry", {kDown * kHeight});
    gantry.tag = Tags::kBollard;
    gantry.Add<ResetableGameObject>();
    Show(gantry, kit, "turret", models::Turret, kHeight, spread);
    for (const float x : {-spread, 0.0f, spread}) {
        // The muzzles belong to the gantry and rise with it: at ground level while it is sunk, and
        // 5.6 up once it stands.
        turret.shootPoints.emplace_back(gantry.AddChild("Muzzle", {{x, kHeight, -1.6f}}));
    }
}

void BuildCarts(SceneObject& piece, const PieceSpot&, TrackKit& kit) {
    constexpr Vec3 kUnderground = kDown * 3.0f;  // where the carts meet their buffer, and nothing else meets it
    piece.Add<MoveTowardsParent>().speed = 8;
    AddCue(AddApproach(piece, kFiringDistance), kMachineSound, true);
    MarkLineOfFire(piece, kit);
    for (int i = 0; i < 2; ++i) {
        // The carts start at -2.4 and 0, so the first one made is the one nearer to the hero.
        SceneObject& cart = piece.AddChild("Cart", {kForward * (i * 2.4f - 2.4f)});
        cart.SetLayer(LayerNames::kOnlyGround);
        cart.Add<MoveTowardsChild>();
        cart.Add<RigidBody>().SetKinematic(true);
        // This box meets only the buffer. What hurts the hero is a separate child at riding
        // height.
        AddTriggerBox(cart, kOne, kUnderground);
        Show(cart, kit, "cart", models::Cart);
        kit.AddShadow(cart, {2, 2.6f});
        AddBurst(cart, kit.shards);
        AddHurt(cart, {1.1f, 1.4f, 1.7f}, kUp * 0.7f);
    }
    // Centred 29 ahead of the piece, 3 beyond the marked range, and at the same depth as the boxes
    // of the carts.
    SceneObject& buffer = piece.AddChild("Buffer", {kBack * (kRange + 3)});
    buffer.SetLayer(LayerNames::kGround);
    AddTriggerBox(buffer, {1, 1, 3}, kUnderground);
}

void BuildSnowballs(SceneObject& piece, const PieceSpot& spot, TrackKit& kit) {
    constexpr float kRadius = 0.95f, kPerchHeight = 1.3f;
    const float side = SideOf(spot);
    piece.Add<SnowballEvent>();
    AddCue(AddApproach(piece, 32), kClatterSound, true);
    AddWarningSigns(piece, 18, kit);
    for (int i = 0; i < kSnowballCount; ++i) {
        // The perches stand just off the track on the piece's side. Their x is worked out for the
        // track and then made relative to the piece. Along the track they stand at 0, 5 and 10.
        const Vec3 foot{side * (track::kOuterHalfWidth + 0.2f) - spot.position.x, 0, i * kSnowballSpacing};
        Show(piece.AddChild("Perch", {foot, {0, side > 0 ? 180 : 0, 0}}), kit, "perch", models::Perch, kPerchHeight);
        // The ball rests 0.85 of its radius above the perch, and so sinks into it a little: 1.3 +
        // 0.95 * 0.85 is about 2.11.
        SceneObject& ball = piece.AddChild("Snowball", {foot + kUp * (kPerchHeight + kRadius * 0.85f)});
        // Held, so it stays on its perch until it is let go, and its 4 seconds count from then.
        MakeBall(ball, kRadius, Lerp(kit.look.surface, kit.look.pit, 0.3f), 4, true, kit);
        // Each is slower than the one before, so that he meets all of them on this side of the middle lane.
        auto& body = ball.Require<RigidBody>();
        // The sideways speeds are 1.7, 1.35 and 1, and the minus sign points them towards the
        // middle.
        body.velocity = {-side * (1.7f - i * 0.35f), 1, -2.5f};
        // Replaces the straight spin from MakeBall, because these balls also roll sideways. The
        // cross product with up drops the upward part of the velocity.
        body.angularVelocity = Cross(kUp, body.velocity) / kRadius;
    }
}

std::string CheckTurret(const PieceSpot& spot) {
    // On five lanes only an odd number can be centred on x = 0, which leaves three or five.
    return spot.position.x == 0 && spot.lanes >= 3 ? "" : "a turret covers the middle three lanes, or all five";
}

}  // namespace

void RegisterShooters() {
    const auto lineOfFire = DangerAlong(-kRange, 0);
    PieceKinds::Register(
        {.name = "cannon", .spans = true, .options = {{"shots", 3}}, .build = BuildCannons, .dangers = lineOfFire});
    PieceKinds::Register({.name = "mortar", .build = BuildMortar, .dangers = lineOfFire});
    PieceKinds::Register({.name = "carts", .build = BuildCarts, .dangers = lineOfFire});
    PieceKinds::Register({.name = "turret", .spans = true, .build = BuildTurret, .check = CheckTurret});
    PieceKinds::Register({.name = "snowballs",
                          .spans = true,
                          .build = BuildSnowballs,
                          .check = CheckAtKerb,
                          .dangers = [](const PieceSpot& spot) {
                              // The balls roll beyond the piece's own lanes, so the danger is
                              // measured on a widened copy of the spot. Three lanes centred one
                              // lane off the middle are the middle lane and the two on this side.
                              // Lengthwise it reaches from -8 to 2 * 5 - 4 = 6.
                              PieceSpot reached = spot;
                              reached.lanes = 3;
                              reached.position.x = SideOf(spot) * track::kLaneWidth;
                              return std::vector{reached.Footprint(-8, (kSnowballCount - 1) * kSnowballSpacing - 4)};
                          }});
}
