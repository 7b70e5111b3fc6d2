/*
 * Stages the film before the first ride: a rider swerves down a piste, jumps off a kicker, lands
 * and rides ahead while the camera swings round behind her. A dolly runs at constant speed and
 * carries rider, camera and skyline, so their own keys describe only motion relative to it. The
 * clip, the kicker's place and the cues share the time constants, and changing one moves the
 * matching picture, sound and trick together. `OpeningController` sits beside the animator and
 * cues on the root.
 */
#include "content/start/OpeningScene.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/start/Stagecraft.h"
#include "content/track/ChapterLook.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/OpeningController.h"

using namespace widgets;

namespace {

// Seconds.
constexpr float kTakeOff = 2.6f;
// Has to stay between take-off and landing, since it is a key in the same curves.
constexpr float kPeak = 3.3f;
constexpr float kLanding = 4.1f;
constexpr float kOpeningLength = 6;

// The whole timing rests on this being constant: seconds turn into metres by one multiplication,
// 60 over the film.
constexpr float kSpeed = 10;             // metres a second
constexpr Vec3 kKickerSize{3, 0.9f, 3};  // it ends where the rider takes off

void AddPiste(Scene& scene, const ChapterLook& look) {
    // The piste starts behind the rider, who begins at 0, because the camera first looks back at
    // her face and would otherwise show its end.
    constexpr float kFirstSlice = -80;
    const std::vector materials{DefaultMaterial(), MakeMaterial("Kerb", look.moods.front().block)};
    // A fixed seed gives the same scenery on each run.
    RandomStream random(7);
    float z = kFirstSlice;
    for (int variant : {9, 0, 7, 2, 3, 4, 1, 8, 0, 6, 5, 9}) {
        MeshBuilder slice;
        look.ground(slice, track::kSliceLength);
        look.scenery(slice, random, variant);
        scene.Add("Slice", {{0, 0, z}}).Add<MeshRenderer>(slice.Build(), materials);
        z += track::kSliceLength;
    }

    MeshBuilder kicker;
    // A side view of the ramp: it rises from 0 to 0.9 over 3 metres and ends at the origin. The
    // turn of -90 degrees lays this profile along the track, and the extrusion gives the width.
    const std::vector<Vec2> wedge{{-kKickerSize.z, 0}, {0, 0}, {0, kKickerSize.y}};
    kicker.Extrude(wedge, kKickerSize.x, kSun, {.rotation = {0, -90, 0}});
    for (float side : {-0.5f, 0.5f}) {
        // The coral sides use the same wedge at 1.12 times the size, so they reach 1.008 and stand
        // a little above the yellow surface.
        kicker.Extrude(wedge, 0.24f, kCoral, {{side * kKickerSize.x, 0, 0.05f}, {0, -90, 0}, Vec3(1.12f)});
    }
    // The lip lies at 10 * 2.6 = 26 metres, just where the dolly is at take-off.
    scene.Add("Kicker", {{0, 0, kSpeed * kTakeOff}}).Add<MeshRenderer>(kicker.Build());
}

AnimationClip OpeningMotion() {
    // The moment the rider reaches the ramp: 2.6 - 3 / 10 = 2.3 seconds, at 23 metres, where the
    // wedge starts.
    constexpr float kRampFoot = kTakeOff - kKickerSize.z / kSpeed;
    AnimationClip clip{.length = kOpeningLength};
    // Must stay linear, since any easing would bring the rider to the kicker too early or too
    // late.
    clip.Position("Dolly", {{0, kZero}, {kOpeningLength, {0, 0, kSpeed * kOpeningLength}, Easing::Linear}});
    // On the ramp the height grows in a line from 0 to 0.9, like the wedge, so she neither sinks
    // in nor floats. The last key moves her 4 metres ahead of the dolly, away from the camera.
    clip.Position("Dolly/Rider", {{0, {-0.8f, 0, 0}},
                                  {0.8f, {0.8f, 0, 0}},
                                  {1.6f, {-0.6f, 0, 0}},
                                  {kRampFoot, kZero},
                                  {kTakeOff, {0, kKickerSize.y, 0}, Easing::Linear},
                                  {kPeak, {0, 3.6f, 0}, Easing::OutQuad},
                                  {kLanding, kZero, Easing::InQuad},
                                  {4.9f, {0.4f, 0, 0}},
                                  {kOpeningLength, {0, 0, 4}, Easing::InQuad}});
    // She leans into each swerve at its outer point and turns most halfway between. The -17
    // degrees at take-off match the slope, as 0.9 over 3 is about 16.7.
    clip.Rotation("Dolly/Rider", {{0, {0, 0, -14}},
                                  {0.4f, {0, 16, 0}},
                                  {0.8f, {0, 0, 14}},
                                  {1.2f, {0, -16, 0}},
                                  {1.6f, {0, 0, -12}},
                                  {kRampFoot, kZero},
                                  {kTakeOff, {-17, 0, 0}, Easing::OutQuad},
                                  {kLanding, kZero}});
    // From face to face, round her side as she jumps, to where the player will sit.
    clip.Rotation("Dolly/Boom", {{0, {2, 172, 0}}, {1.7f, {4, 150, 0}}, {kPeak, {-6, 62, 0}}, {4.9f, {13, 0, 0}}});
    // The boom's height follows the jump, 3.7 against the rider's 3.6 at the peak, to keep her in
    // the picture.
    clip.Position("Dolly/Boom", {{kRampFoot, {0, 1.25f, 0}}, {kPeak, {0, 3.7f, 0}}, {4.4f, {0, 1.9f, 0}}});
    // The camera only moves back along the boom, from 4.2 to 6.5, so turning the boom makes it
    // circle the rider.
    clip.Position("Dolly/Boom/Main Camera", {{0, {0, 0, -4.2f}}, {kPeak, {0, 0, -5}}, {4.9f, {0, 0, -6.5f}}});
    return clip;
}

void AddCamera(SceneObject& dolly, const ChapterLook& look) {
    // The boom hangs on the dolly and not on the rider, so her swerving and leaning do not shake
    // the picture.
    Camera& camera = AddFilmCamera(dolly.AddChild("Boom").AddChild("Main Camera"), look);
    camera.sky->SetColor("_FogColor", look.moods.front().fog);
    camera.light.toSun = {0.65f, 0.65f, 0.3f};  // on her face
    camera.fogStart = 35;
    camera.fogEnd = 80;
    // Travelling with the dolly, the skyline keeps its distance and never comes nearer.
    look.skyline(dolly.AddChild("Skyline"));
}

void AddCaptions(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Captions");
    SlideIn(
        AddHeadline(canvas, "Welcome", Top(0, 130, 500, 60), {.key = "Welcome to the slopes!", .size = 38}).Object(),
        {0, 40}, 0.5f);
    // The pop applies to the parent of the returned object, so that the whole ribbon scales. It
    // waits until 4.4 seconds, shortly after the landing.
    PopIn(*AddRibbon(canvas, "Your turn", Top(0, 220, 340, 72), "Now it's your turn!", kTeal).Object().Parent(),
          kLanding + 0.3f);
}

}  // namespace

void BuildOpening(Scene& scene) {
    const ChapterLook look = ArcticLook();
    AddPiste(scene, look);
    AddCaptions(scene);

    SceneObject& opening = scene.Add("Opening");
    SceneObject& dolly = opening.AddChild("Dolly");
    AddCamera(dolly, look);
    SceneObject& mount = dolly.AddChild("Rider");
    mount.Add<BlobShadow>(Vec2{0.9f, 1.9f});
    Animator& rider = AddFilmRider(mount).animator;
    ParticleSystem& spray = AddSnowSpray(mount, 1);
    ParticleSystem& confetti = AddConfettiBurst(dolly, {0, 4.5f, 1.5f});
    // In local space the confetti travels with the dolly; left in the world, it would fall behind
    // at 10 metres a second.
    confetti.worldSpace = false;

    opening.Add<Animator>(OpeningMotion());
    opening.Add<OpeningController>();
    // The cues change the rider's pose, while her path comes from the clip, so both must use the
    // same constants. The spray rests while she is in the air.
    opening.Add<Cues>()
        .At(0, [] { SoundManager::Instance().PlayMainBackground(); })
        .At(kTakeOff,
            [&rider, &spray] {
                rider.SetTrigger("Jump");
                spray.Stop();
                PlaySound(&SoundManager::JumpPedal);
            })
        .At(kPeak - 0.3f, [&rider] { rider.SetTrigger("Acrobatic Down"); })
        .At(kPeak, [&confetti] { confetti.Play(); })
        .At(kLanding,
            [&rider, &spray] {
                rider.SetTrigger("Run");
                spray.Play();
                // An extra burst of 40 particles on top of the resumed stream marks the impact.
                spray.Emit(40);
                PlaySound(&SoundManager::OnLandingSoundPerfect);
            })
        .At(kLanding + 0.5f, [&rider] { rider.SetTrigger("UI Dancing"); });
}
