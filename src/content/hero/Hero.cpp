#include "content/hero/Hero.h"

#include "content/Palette.h"
#include "content/hero/HeroEffects.h"
#include "content/models/riders/Rider.h"
#include "content/screens/hud/HudPopups.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldLabel.h"
#include "game/core/Names.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/CollectorComponent.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/BoardLift.h"
#include "game/player/effects/ModelFollower.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/run/events/JumpEvent.h"

namespace {

constexpr float kBallRadius = 0.3f;
constexpr float kWaistHeight = 0.8f - kBallRadius;  // above the ball's centre

void AddBall(SceneObject& hero) {
    hero.tag = Tags::kPlayer;
    hero.SetLayer(LayerNames::kPlayer);
    hero.Add<RigidBody>().freezeRotation = true;
    hero.Add<SphereCollider>().SetRadius(kBallRadius);
    hero.Add<RigidbodyInterface>();
    hero.Add<JumperComponent>();
}

/// A child that stays at that offset, and upright, however the hero turns.
SceneObject& AddUpright(SceneObject& hero, std::string name, Vec3 offset) {
    SceneObject& child = hero.AddChild(std::move(name), {offset});
    child.Add<ModelFollower>().following = 0;
    return child;
}

void AddHeadText(SceneObject& hero) {
    auto& label = AddUpright(hero, "Velocity Text", {0, 1.2f, 0}).Add<WorldLabel>();
    label.fontSize = 30;
    label.metresPerUnit = 0.0085f;
    label.offset = {62, 22};  // beside his head, clear of the row ahead
    label.onTop = true;
    // On the screen in a close view of a trick, below the popups at the top of the HUD and above the fever button and
    // the mission toast at its foot.
    label.keepWithin = {{12, 190}, {528, kBelowThePopups}};
    label.outlineWidth = 3;
    label.outlineColor = palette::kInk;
}

void AddFigure(SnowBoardPlayer& player, int riderIndex) {
    SceneObject& hero = player.Object();
    SceneObject& model = hero.AddChild("Model Parent", {kDown * kBallRadius});
    model.Add<ModelFollower>().waistHeight = kWaistHeight;
    model.Add<BlobShadow>(Vec2{0.95f, 2});
    AddBoardEffects(model.AddChild("Effect"), hero.Require<PlayerEffectComp>());

    SceneObject& pivot = model.AddChild("Pivot");
    pivot.Add<BoardLift>();
    const RiderRig rig = AddRider(pivot, riderIndex);
    player.CharacterBody = rig.body;
    player.BoardParentGO = rig.boardMount;
    player.AlbatrossBody = rig.glider;
    player.RocketBody = rig.rocket;
    hero.Require<ColorPlayerComp>().PlayerColorRenderer.assign(rig.colored.begin(), rig.colored.end());
    AddHandEffect(rig.leftHand);
    AddHandEffect(rig.rightHand);
}

void BuildHero(SceneObject& hero, int riderIndex) {
    // In this order: each needs those before it as it is created.
    AddBall(hero);
    auto& effects = hero.Add<PlayerEffectComp>();
    hero.Add<ColorPlayerComp>().ColorChangeDuration = 0.2f;
    auto& fever = hero.Add<FeverComponent>();
    auto& player = hero.Add<SnowBoardPlayer>();
    hero.Add<HealthBarComponent>().isAutoDecrease = true;
    hero.Add<CollectorComponent>().DrawDebugRadius = false;

    player.ShouldResetPosition = false;
    player.debugVelocity = false;
    player.maxTurnInclinedAngleByUp = 30;            // on top of his heading; more turns a quick swerve into a spin
    player.distanceToTheGroundRaycastLength = 0.7f;  // as far as the ground test reaches
    player.raycastStart = player.rotateCenter = player.centerGO = hero.AddChild("Center");

    AddFigure(player, riderIndex);
    AddAuraEffects(AddUpright(hero, "Aura", kUp * kWaistHeight), effects, fever);
    AddHeadText(hero);
}

}  // namespace

void RegisterHeroes() {
    for (int index = 0; index < kRiderCount; ++index) {
        Templates::Register(Format("Characters/Rider{0}", index),
                            [index](SceneObject& hero) { BuildHero(hero, index); });
    }
}
