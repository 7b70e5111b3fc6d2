/*
 * Builds two side-on games for a rider with a 2D body. In the jumper scene he stays in place while
 * sharks, coins and a boost travel past him; in the rope scene the world stands still, and he
 * moves under an icy ceiling with the camera behind his pace. Both start from AddSideRider, whose
 * animator follows the "Grounded" flag and passes poses on to the rider's model through PoseRelay.
 * Physics rests on one long fixed floor, with the visible snow laid over it.
 */
#include "content/Palette.h"
#include "content/chapters/arctic/ArcticLook.h"
#include "content/chapters/arctic/ArcticModels.h"
#include "content/models/track/ItemModels.h"
#include "content/start/Stagecraft.h"
#include "content/workshop/runners/Course.h"
#include "content/workshop/runners/Playground.h"
#include "content/workshop/runners/RunnerScenes.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/Names.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/templates/Jumper.h"
#include "game/player/templates/RocatJumper.h"
#include "game/run/blocks/BreakLand.h"
#include "game/run/flow/GameManager.h"
#include "game/run/runner/ParallaxOffset.h"
#include "game/run/runner/PickableObject.h"
#include "game/run/runner/ReactivateOnSpawn.h"
#include "game/run/runner/Watershark.h"
#include "game/ui/tutorial/TutorialCamera.h"
#include "game/workshop/CharacterInput.h"

using namespace Carrowen::Pathwright;
using namespace workshop;

namespace {

// The underside of the slabs: they are 1 high and centred half a metre above this.
constexpr float kCeiling = 7.5f;  // metres
constexpr float kSlabWidth = 4;

/// Hands the messages of its object's clips to the rider's own animator, as triggers.
class PoseRelay : public Component {
public:
    Ref<Animator> rider;

    void OnMessage(std::string_view name) override { rider->SetTrigger(name); }
};

AnimatorController GroundAndAir() {
    // The clip tilts the model and sends its trigger almost at once on entering the state.
    // PoseRelay, on the same object as this animator, hands it to the rider's own one.
    const auto pose = [](const char* trigger, float pitch) {
        return AnimationClip{.length = 0.3f}.Rotation("Model/Tilt", {{0, {pitch, 0, 0}}}).Message(0.01f, trigger);
    };
    return {.states = {{.name = "Ground", .clip = pose("Run", 0)}, {.name = "Air", .clip = pose("Acrobatic Up", -14)}},
            .transitions = {{.from = "Ground", .to = "Air", .flag = "Grounded", .flagValue = false},
                            {.from = "Air", .to = "Ground", .flag = "Grounded"}}};
}

/// A rider who faces right, on a 2D body whose middle lies `lift` metres above its origin.
SceneObject& AddSideRider(Scene& scene, float lift) {
    constexpr float kHeight = 1.6f;
    // The height of the feet above the origin, which is then set so that the feet touch y = 0. A
    // lift of 0 gives -0.8, so the origin is at 0.8, in the body's middle; a lift of 0.8 puts it
    // at the feet.
    const float feet = lift - kHeight / 2;
    SceneObject& player = AddPlayer(scene, {0, -feet, 0});
    auto& body = player.Add<RigidBody2D>();
    body.gravityScale = 2;
    // Contacts may push the body but not tip it over.
    body.freezeRotation = true;
    auto& shape = player.Add<BoxCollider2D>();
    shape.size = {0.9f, kHeight};
    shape.offset = {0, lift};
    shape.friction = 0;
    player.Add<RigidbodyInterface>();
    player.Add<CharacterInput>();

    SceneObject& model = player.AddChild("Model", {{0, feet, 0}, TurnTo(Heading::Sideways)});
    model.Add<BlobShadow>(Vec2{0.9f, 1.9f});
    player.Add<PoseRelay>().rider = AddFilmRider(model.AddChild("Tilt")).animator;
    // Sits on the player and not on the model, because its clips address "Model/Tilt" from here.
    player.Add<Animator>(GroundAndAir());
    return player;
}

BoxCollider2D& AddSolid(SceneObject& object, Vec2 size) {
    object.SetLayer(LayerNames::kGround);
    auto& box = object.Add<BoxCollider2D>();
    box.size = size;
    return box;
}

SceneObject& AddSidePiste(Scene& scene, const ChapterLook& look) {
    // Two high and centred at -1, so its top is at y = 0. It reaches 100 metres to either side and
    // stays put even where the snow above it moves.
    AddSolid(scene.Add("Floor", {{0, -1, 0}}), {200, 2});
    return AddPiste(scene, look, Heading::Sideways, -50);
}

void AddCloudBand(Scene& scene) {
    const MaterialPtr clouds = MakeMaterial("Clouds", kWhite, Shading::Unlit, Blending::Alpha);
    // At 120 metres, fog would swallow the picture.
    clouds->fogged = false;
    clouds->SetTexture("_Picture", Texture::Load("effects/cloud_band"));
    clouds->SetFloat("_PictureWidth", 100);
    clouds->SetFloat("_PictureLength", 25);
    // The quad is drawn flat, 24 deep, and tipped upright here: its far edge becomes the top, and
    // the band spans heights from 34 to 58.
    SceneObject& band = scene.Add("Clouds", {{0, 46, 120}, {-90, 0, 0}});
    band.Add<MeshRenderer>(MeshBuilder().Quad({-90, 0, -12}, {-90, 0, 12}, {90, 0, 12}, {90, 0, -12}, kWhite).Build(),
                           std::vector{clouds});
    band.Add<ParallaxOffset>().Speed = 1;
}

/// Leaps out of the snow towards -x.
MeshPtr SharkMesh() {
    constexpr Color kSkin = Rgb(0x4F7FE0);
    // The body is turned about y and then laid over by 90 degrees, which brings its head to -x.
    // The belly is painted straight after it, before the fins are added, so they keep the skin's
    // colour. The one eye is on the side towards the camera, at negative z.
    MeshBuilder shark;
    shark
        .Lathe({{0.05f, -1}, {0.25f, -0.5f}, {0.45f, 0.2f}, {0.36f, 0.7f}, {0.08f, 1.05f}}, kSkin,
               {.rotation = {0, 0, 90}})
        .Paint([](Vec3 center, Vec3, Color skin) { return center.y < -0.08f ? palette::kSnow : skin; })
        .Extrude({{-0.25f, 0.35f}, {0.3f, 0.9f}, {0.35f, 0.25f}}, 0.1f, kSkin)
        .Extrude({{0.85f, 0}, {1.4f, 0.55f}, {1.2f, 0}, {1.35f, -0.4f}}, 0.1f, kSkin)
        .Sphere(0.11f, kWhite, {{-0.62f, 0.14f, -0.29f}})
        .Sphere(0.06f, palette::kInk, {{-0.66f, 0.14f, -0.37f}})
        .Box({0.4f, 0.07f, 0.66f}, palette::kCoral, {{-0.68f, -0.1f, 0}});
    return shark.Build();
}

void BuildSplash(SceneObject& splash) {
    constexpr float kCost = 20;  // points
    Burst(50, {arctic::kIce, kWhite}).Instantiate({.parent = &splash});
    splash.Add<MeshRenderer>(MeshBuilder().Torus(0.5f, 0.08f, arctic::kIce).Build());
    splash.Add<Animator>(AnimatorController{
        .states = {{.name = "Wait"},
                   {.name = "Explode",
                    .clip =
                        AnimationClip{.length = 0.3f}.UniformScale("", {{0, 0.3f}, {0.3f, 2.2f, Easing::OutQuad}})}},
        .transitions = {{.from = "Wait", .to = "Explode", .flag = "Explode", .fade = 0}}});
    // The cost is taken at once and stops at zero: 50 points become 30, and 12 become 0. The
    // object goes at 0.35, just after the ring's clip of 0.3 could have ended.
    splash.Add<Cues>()
        .At(0, [] { GameManager::Instance().SetPoints(std::max(0.0f, GameManager::Instance().Points - kCost)); })
        .At(0.35f, [&splash] { splash.Destroy(); });
}

void AddShark(SceneObject& stretch) {
    static const MeshPtr mesh = SharkMesh();
    // Tilted by -12 degrees, which raises the head, as it is at -x.
    SceneObject& shark = stretch.AddChild("Shark", {{0, 0.5f, 0}, {0, 0, -12}});
    shark.Add<MeshRenderer>(mesh);
    shark.Add<BlobShadow>(Vec2{2.2f, 1});
    shark.Add<CircleCollider2D>().trigger = true;
    // The stretch is pooled and comes round again, so a shark that was used up has to return with
    // it.
    shark.Add<ReactivateOnSpawn>();
    shark.Add<Watershark>().Explosion = {"Splash", BuildSplash};
}

void AddCoinArch(SceneObject& stretch, float top) {
    // A parabola: coins 1.2 from the middle hang 0.24 below the top, those at 2.4 hang 0.96 below.
    // With a top of 3.4, the outer ones are at 2.44.
    for (const float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) AddCoin(stretch, {{x, top - x * x / 6, 0}}, Space::TwoD);
}

std::vector<Template> JumperCourse() {
    const auto sharkUnder = [](float top) {
        return Stretch(9, [top](SceneObject& stretch) {
            AddShark(stretch);
            AddCoinArch(stretch, top);
        });
    };
    const Template boost = Stretch(5, [](SceneObject& stretch) {
        auto& bonus = AddTrinket(stretch, {{0, 4.5f, 0}}, models::ToyRocket().Build(), Space::TwoD).Add<SpeedBonus>();
        bonus.SpeedFactor = 1.6f;
        bonus.EffectDuration = 3;
        bonus.PickSoundFx = AudioClip("effects/accel_pedal");
    });
    // The course eases in: a low arch over bare snow, then two sharks with the coins higher the
    // second time, then the boost. The four take 31 metres together.
    return {Stretch(8, [](SceneObject& stretch) { AddCoinArch(stretch, 1.7f); }), sharkUnder(3.4f), sharkUnder(5.2f),
            boost};
}

MeshPtr SlabMesh() {
    MeshBuilder slab;
    slab.BevelBox({kSlabWidth - 0.08f, 1, 2.4f}, 0.15f, arctic::kIce);
    // The snow cap fills the slab's full width, so neighbours close up, while the ice below is
    // 0.08 narrower and shows a seam.
    slab.BevelBox({kSlabWidth, 0.4f, 2.6f}, 0.15f, palette::kSnow, {{0, 0.55f, 0}});
    for (const Vec2 icicle : {Vec2{-1.4f, 0.5f}, {-0.8f, 0.9f}, {0.3f, 0.4f}, {1.2f, 0.7f}}) {
        slab.Cone(0.16f, icicle.y, arctic::kIce, {{icicle.x, -0.45f, 0.8f}, {180, 0, 0}}, 5);
    }
    return slab.Build();
}

/// Every fourth slab melts away for a moment now and then.
void AddIceCeiling(Scene& scene) {
    const MeshPtr mesh = SlabMesh();
    for (int index = -2; index < 13; ++index) {
        SceneObject& slab = scene.Add("Slab", {{index * kSlabWidth, kCeiling + 0.5f, 0}});
        AddSolid(slab, {kSlabWidth, 1});
        slab.AddChild("land_breakable").Add<MeshRenderer>(mesh);
        // Picks 3, 7 and 11, the slabs at x = 12, 28 and 44. The negative indices stay solid,
        // because -1 % 4 is -1 in C++.
        if (index % 4 != 3) continue;
        ParticleSystem& chips = AddConfettiBurst(slab.AddChild("Particle_sq"), kZero);
        chips.playOnEnable = true;
        chips.palette = {arctic::kIce, kWhite};
        auto& land = slab.Add<BreakLand>();
        // Solid for 5 seconds out of 7. The slabs read the same clock, so they vanish together,
        // first from 5 to 7 seconds.
        slab.Add<EachFrame>([&land] { land.Switch(Repeat(Time::SinceSceneLoad(), 7) < 5); });
    }
    // Reaches from -1 to 11, past floor and ceiling, and so closes the end of the course at the
    // last slab.
    AddSolid(scene.Add("Far Wall", {{48, 5, 0}}), {1, 12});
}

SceneObject& AddRopeHand(SceneObject& player, const char* name, float z) {
    SceneObject& hand = player.AddChild(name, {{0, 1.3f, z}});
    auto& rope = hand.Add<LineRenderer>();
    rope.color = palette::kCoral;
    rope.SetEnabled(false);
    return hand;
}

RocatJumper& AddRopeRider(Scene& scene) {
    SceneObject& player = AddSideRider(scene, 0.8f);
    // Off from the start, or the joint would hold the rider before he has hung from anything. It
    // is added ahead of RocatJumper, which can then find it.
    player.Add<DistanceJoint2D>().SetEnabled(false);
    auto& rider = player.Add<RocatJumper>();
    rider.JumpForce = 10;
    rider.JumpReleaseSpeed = 15;
    rider.HangForce = 7;
    rider.ReduceHangDistancePercentPerframe = 0.994f;
    rider.ResetPositionSpeed = 0.3f;
    rider.LeftHand = AddRopeHand(player, "Left Hand", 0.2f);
    rider.RightHand = AddRopeHand(player, "Right Hand", -0.2f);
    rider.HangPointPrefab = {
        "Hook", [](SceneObject& hook) { hook.Add<MeshRenderer>(MeshBuilder().Sphere(0.22f, palette::kSun).Build()); }};
    return rider;
}

/// The camera keeps to a point that trails the rider, which smooths his jumps.
void FollowSideways(Scene& scene, SceneObject& camera, SceneObject& player) {
    SceneObject& focus = scene.Add("Focus");
    focus.Add<EachFrame>([&focus, &player] {
        // Covers a tenth of the remaining way per frame at 60 frames a second. Height counts for a
        // fifth, so a rise of 5 metres lifts the focus by 1.
        focus.SetPosition(Lerp(focus.Position(), player.DrawPosition() * Vec3(1, 0.2f, 0), 6 * Time::Delta()));
    });
    auto& follow = camera.Add<TutorialCamera>();
    follow.FollowTransform = focus;
    follow.ownTransform = camera;
    // Taken from where AddPlayground put the camera, before the follower moves it, so the framing
    // chosen for the scene is kept.
    follow.offset = camera.LocalPosition();
}

}  // namespace

void BuildJumperScene(Scene& scene) {
    const ChapterLook look = ArcticLook();
    const Playground ground = AddPlayground(scene, look, {"workshop.jumper.hint", {{2.4f, 4, -13}, {3, 0, 0}}, 5});
    AddMainActionArea(ground.controls);
    MakeEndless(AddSidePiste(scene, look), Heading::Sideways);
    AddCloudBand(scene);
    AddCourse(scene, Heading::Sideways, 14, JumperCourse());

    // Comes after the course and faces it from x = 0, while the camera looks at 2.4, which leaves
    // him more room to see ahead.
    SceneObject& player = AddSideRider(scene, 0);
    auto& jumper = player.Add<Jumper>();
    jumper.JumpForce = 10;
    jumper.JumpReleaseSpeed = 25;

    ParticleSystem& confetti = AddConfettiBurst(scene.Add("Celebration"), {2.4f, 7, 0});
    // The same emitter serves the three scores; its callback is tied to the emitter as owner.
    for (const float score : {100.0f, 500.0f, 1000.0f}) {
        ground.level.scenario.emplace_back(score, 0, Callback<>(confetti, [&confetti] { confetti.Play(); }), "",
                                           ScenarioEvent::ScenarioEventTypes::ScoreBased);
    }
}

void BuildRopeScene(Scene& scene) {
    const ChapterLook look = ArcticLook();
    const Playground ground = AddPlayground(scene, look, {"workshop.rope.hint", {{2.4f, 4, -15}, {1, 0, 0}}});
    AddMainActionArea(ground.controls);
    // Not made endless, unlike in the jumper scene: here the rider covers the ground himself.
    AddSidePiste(scene, look);
    AddIceCeiling(scene);
    RocatJumper& rider = AddRopeRider(scene);
    FollowSideways(scene, ground.camera.Object(), rider.Object());

    SceneObject& coins = scene.Add("Coins");
    // From 3 to 43.5 in steps of 1.5, waving between heights of 2.8 and 5.2, below the ceiling.
    for (float x = 3; x < 44; x += 1.5f) AddCoin(coins, {{x, 4 - 1.2f * std::sin(x * 0.5f), 0}}, Space::TwoD);
    // These coins belong to no pool, so nothing spawns their parent and brings them back. They are
    // restored instead while the rider runs at x = 1 or less, as at the start of a new attempt.
    // The first coin is at 3, out of his reach there, so he cannot collect one that returns at
    // once.
    coins.Add<EachFrame>([&coins, &rider] {
        if (rider.state != RocatJumper::STATE::Run || rider.Object().Position().x > 1) return;
        for (SceneObject* coin : coins.Children()) coin->SetActive(true);
    });
}
