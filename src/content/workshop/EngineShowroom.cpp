/*
 * Builds one scene in which a ball rolls down a bent arctic track past a dancing snowman, under a
 * card with greetings, a model and two buttons. BuildShowroom makes the view, the slope and the
 * actors first, because the card's buttons act on the ball, the confetti and the camera's blur.
 * Throw sets the ball going both at the start and at each press of "Roll". The bend is shared
 * shader state, which FixedBend sets and clears along with the camera.
 */
#include "content/workshop/EngineShowroom.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/chapters/arctic/ArcticModels.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"

using namespace widgets;

namespace {

constexpr float kBallRadius = 0.6f;
// Both the ball and the confetti start here, so the burst goes off where the ball appears.
constexpr Vec3 kBallStart{-1, 2, 7};

/// Bends the world for as long as it lives.
class FixedBend : public Component {
public:
    void OnEnable() override { Bend({30, -14, 0, 0}); }
    // The shader globals outlast the scene, so without this reset whatever is drawn next would
    // stay bent.
    void OnDisable() override { Bend(Vec4(0)); }

private:
    static void Bend(Vec4 amount) {
        ShaderGlobals::SetVector("_BendAmount", amount);
        ShaderGlobals::SetVector("_BendOrigin", Vec4(0));
    }
};

// The sky's colours come from the look's first mood, so `moods` must not be empty. The bend sits
// on the camera's object and so ends with it.
Camera& AddView(Scene& scene, const ChapterLook& look) {
    SceneObject& eye = scene.Add("Main Camera", {{0, 4.4f, -3}, {14, 0, 0}});
    auto& camera = eye.Add<Camera>();
    camera.sky = MakeMaterial("Sky", kWhite, Shading::Sky);
    camera.sky->SetColor("_TopColor", look.moods[0].skyTop);
    camera.sky->SetColor("_BottomColor", look.moods[0].skyBottom);
    camera.sky->SetColor("_FogColor", look.moods[0].fog);
    camera.fogStart = look.fogStart;
    camera.fogEnd = look.fogEnd;
    eye.Add<FixedBend>();
    look.air(eye.AddChild("Air"));
    look.skyline(scene.Add("Skyline"));
    return camera;
}

void AddSlope(Scene& scene, const ChapterLook& look) {
    const std::vector materials{DefaultMaterial(), MakeMaterial("Kerb", kCoral), DefaultMaterial()};
    for (int slice = 0; slice < 6; ++slice) {
        MeshBuilder mesh;
        // The slice's number is the seed, so each slice gets the same scenery every time the scene
        // is built.
        RandomStream random(slice);
        look.ground(mesh, track::kSliceLength);
        // Starts with the last variant and then runs on from the first, always within range. With
        // 5 variants the slices get 4, 0, 1, 2, 3 and 4.
        look.scenery(mesh, random, (slice + look.sceneryVariants - 1) % look.sceneryVariants);
        scene.Add("Slice", {{0, 0, slice * track::kSliceLength}}).Add<MeshRenderer>(mesh.Build(), materials);
    }
    // One flat box carries the whole slope. Its centre lies half its height below 0, which puts
    // the top at 0, and along z it runs from -10 to 130, past both ends of the six slices.
    auto& floor = scene.Add("Floor", {{0, -0.5f, 60}}).Add<BoxCollider>();
    floor.Object().SetLayer(LayerNames::kGround);
    floor.size = {40, 1, 140};
    floor.friction = 1;
}

void Throw(RigidBody& ball) {
    ball.Object().SetPosition(kBallStart);
    ball.velocity = {0.15f, 0, 6};
    // The spin has to be cleared too, or a ball thrown again while rolling would start with its
    // old turn and take another path.
    ball.angularVelocity = kZero;
}

RigidBody& AddBall(Scene& scene) {
    MeshBuilder mesh;
    // Colours the quarters around the vertical axis by turns: violet where x and z have the same
    // sign, yellow where they differ. On a plain white ball the rolling could not be seen.
    mesh.Sphere(kBallRadius, kWhite, {}, 12).Paint([](Vec3 center, Vec3, Color) {
        return (center.x > 0) == (center.z > 0) ? kViolet : kSun;
    });
    SceneObject& ball = scene.Add("Ball");
    ball.SetLayer(LayerNames::kOnlyGround);
    ball.Add<MeshRenderer>(mesh.Build());
    ball.Add<BlobShadow>(Vec2(kBallRadius * 2.2f));
    ball.Add<TrailRenderer>().material = MakeMaterial("Trail", kViolet.WithAlpha(0.5f));
    auto& shape = ball.Add<SphereCollider>();
    shape.SetRadius(kBallRadius);
    shape.friction = 1;
    auto& body = ball.Add<RigidBody>();
    body.drag = 0.15f;
    // Comes last, so the body already exists when it gets its speed. The ball then starts with its
    // centre at a height of 2 and drops 1.4 before its radius of 0.6 meets the floor.
    Throw(body);
    return body;
}

void AddDancer(Scene& scene) {
    SceneObject& dancer = scene.Add("Dancer", {{2, 0, 9}});
    dancer.Add<MeshRenderer>(arctic::Snowman().Build());
    dancer.Add<BlobShadow>(Vec2(2));
    AnimationClip dance{.length = 1.2f, .loop = true};
    // The last key repeats the first in both tracks, so the loop closes without a jump. The
    // snowman leans one way at 0 s and the other at 0.6 s, on the ground each time, and is at the
    // top of a hop at 0.3 s and 0.9 s.
    dance.Rotation("", {{0, {0, 40, 7}}, {0.6f, {0, -10, -7}}, {1.2f, {0, 40, 7}}});
    dance.Offset("", {{0, kZero}, {0.3f, kUp * 0.4f}, {0.6f, kZero}, {0.9f, kUp * 0.4f}, {1.2f, kZero}});
    dancer.Add<Animator>(dance);
}

ParticleSystem& AddConfetti(Scene& scene) {
    auto& confetti = scene.Add("Confetti", {kBallStart}).Add<ParticleSystem>();
    // With neither a start on enabling nor a loop, the system stays still until Play, and each
    // Play gives a single burst of 60.
    confetti.playOnEnable = false;
    confetti.loop = false;
    confetti.bursts = {{.count = 60}};
    confetti.look = ParticleSystem::Look::Confetti;
    confetti.palette = {kCoral, kSun, kTeal, kViolet};
    confetti.speed = {3, 8};
    confetti.spin = {200, 500};
    confetti.gravity = kDown * 4.0f;
    confetti.drag = 2;
    confetti.lifetime = {1, 1.8f};
    return confetti;
}

// Shares its name with the widget kit's AddPanel; the Scene as first argument picks this one.
void AddPanel(Scene& scene, RigidBody& ball, ParticleSystem& confetti, CameraBlur& blur) {
    constexpr std::array kGreetings{"Hello, snow!", "안녕, 눈아!", "こんにちは、雪！", "你好，冰雪世界！",
                                    "你好，冰雪樂園！"};
    SceneObject& card = AddCard(AddCanvas(scene, "Canvas"), "Panel", Bottom(0, 170, 480, 290), Rgb(0xCFE0FB));
    for (size_t line = 0; line < kGreetings.size(); ++line) {
        // Each line is 32 high and starts 34 below the one before, so the five start at 34, 68,
        // 102, 136 and 170.
        AddLabel(card, "Greeting", Top(60, 34 + 34.0f * line, 300, 32), {.text = kGreetings[line], .size = 24});
    }
    AddModelView(card, "Igloo", TopLeft(95, 100, 140, 140))
        .holder->AddChild("Model", {.rotation = {-20, -30, 0}})
        .Add<MeshRenderer>(arctic::Igloo().Build());

    // The ball and the confetti are captured by reference, so both must exist for as long as the
    // button can be pressed.
    AddButton(card, "Roll", Bottom(-50, 52, 300, 64), {.icon = "restart"}).onClick.Add(ball, [&ball, &confetti] {
        Throw(ball);
        confetti.Play();
    });
    AddIconButton(card, "Blur", BottomRight(80, 52, 72, 64), "camera", kViolet).onClick.Add(blur, [&blur] {
        blur.SetEnabled(!blur.Enabled());
    });
}

void BuildShowroom(Scene& scene) {
    const ChapterLook look = ArcticLook();
    auto& blur = AddView(scene, look).Object().Add<CameraBlur>();
    // The blur starts switched off, so the first press of "Blur" turns it on.
    blur.SetEnabled(false);
    AddSlope(scene, look);
    AddDancer(scene);
    RigidBody& ball = AddBall(scene);
    AddPanel(scene, ball, AddConfetti(scene), blur);
}

}  // namespace

void RegisterEngineShowroom() {
    Scenes::Register("Showroom-Engine", BuildShowroom);
}
