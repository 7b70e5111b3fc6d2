/*
 * Stages the opening film with a floating island, a circling rider, a logo and a hidden login
 * panel. One clip moves the named objects, and `Cues` on the same object fires sounds, particles
 * and the rider's tricks at matching times. `BuildIntro` sets up the camera and film first, then
 * the title and login, and adds the data manager last.
 */
#include "content/start/IntroScene.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/models/scenery/Nature.h"
#include "content/start/Stagecraft.h"
#include "content/track/ChapterLook.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/GameDataManager.h"

using namespace widgets;

namespace {

constexpr float kIntroLength = 2.8f;  // seconds
// Shared by the logo's entrance and the confetti with its sound, so that they coincide.
constexpr float kLogoTime = 0.55f;    // seconds
constexpr float kOrbitRadius = 3.55f;
constexpr float kRiderScale = 0.85f;

/// A ribbon of piste in the four block colours, all round the island.
MeshBuilder OrbitPiste(const ChapterLook& look) {
    constexpr int kPlanks = 40;
    MeshBuilder piste;
    for (int plank = 0; plank < kPlanks; ++plank) {
        // Multiplying before dividing spreads the moods evenly in whole numbers: with four, planks
        // 0 to 9 get the first colour and plank 10 the second.
        const Color color = look.moods[plank * look.moods.size() / kPlanks].block;
        const Vec3 turn{0, 360.0f * static_cast<float>(plank) / kPlanks, 0};
        // The centre lies half the plank's 0.14 thickness below zero, which puts its top at height
        // 0, where the rider's mount runs. The planks stand 9 degrees apart, about 0.56 along the
        // circle, so being 0.5 long they leave narrow gaps.
        piste.BevelBox({0.7f, 0.14f, 0.5f}, 0.04f, color, {Euler(turn) * Vec3{kOrbitRadius, -0.07f, 0}, turn});
    }
    return piste;
}

MeshBuilder Clouds() {
    MeshBuilder clouds;
    int seed = 0;
    for (Vec3 place : {Vec3{-4.6f, -5.2f, 3}, {4.4f, -6.6f, 4}, {-6.5f, 0, 14}, {7, 1.2f, 16}}) {
        // A new seed for each call, 1 to 4, so that the clouds need not look alike.
        clouds.Append(scenery::Cloud(kWhite, ++seed), {place, kZero, Vec3(0.75f)});
    }
    return clouds;
}

// The paths follow the hierarchy that `AddFilm` builds, so renaming an object there breaks its
// motion. The orbit turns back from 420 to 78 degrees, nearly a full round at 342. The rider's hop
// is an offset, which leaves his place on the circle alone; its times 1.1 and 1.9 are also those
// of the cues for the trick and the dance.
AnimationClip IntroMotion() {
    return AnimationClip{.length = kIntroLength}
        .Position("Clouds", {{0, {0.5f, 0, 0}}, {kIntroLength, {-0.5f, 0, 0}, Easing::Linear}})
        .UniformScale("Island", {{0, 0.55f}, {0.7f, 1, Easing::OutBack}})
        .Position("Island", {{0, {0, -3, 0}}, {0.7f, kZero, Easing::OutCubic}, {kIntroLength, {0, 0.15f, 0}}})
        .Rotation("Island", {{0, {0, 50, 0}}, {kIntroLength, {0, -6, 0}, Easing::OutCubic}})
        .Rotation("Island/Orbit", {{0, {0, 420, 0}}, {kIntroLength, {0, 78, 0}, Easing::OutSine}})
        .Offset("Island/Orbit/Rider",
                {{1.1f, kZero}, {1.5f, {0, 1.5f, 0}, Easing::OutQuad}, {1.9f, kZero, Easing::InQuad}});
}

void AddFilm(Scene& scene, const ChapterLook& look) {
    SceneObject& intro = scene.Add("intro");
    intro.AddChild("Clouds").Add<MeshRenderer>(Clouds().Build());
    SceneObject& island = intro.AddChild("Island");
    MeshBuilder land;
    look.island(land);
    // The piste is merged into the island's mesh and not hung under "Orbit", so it stays put on
    // the island while the rider travels over it.
    island.Add<MeshRenderer>(land.Append(OrbitPiste(look)).Build());

    // Standing off centre by the orbit's radius, the mount is carried round the circle just by
    // turning its parent.
    SceneObject& mount =
        island.AddChild("Orbit").AddChild("Rider", {{kOrbitRadius, 0, 0}, {0, 0, 10}, Vec3(kRiderScale)});
    Animator& rider = AddFilmRider(mount).animator;
    ParticleSystem& spray = AddSnowSpray(mount, kRiderScale);
    ParticleSystem& confetti = AddConfettiBurst(intro, {0, 6.2f, 0});

    intro.Add<Animator>(IntroMotion());
    // The callbacks hold references to components in the scene, so those must live as long as the
    // cues can fire.
    intro.Add<Cues>()
        .At(kLogoTime,
            [&confetti] {
                confetti.Play();
                PlaySound(&SoundManager::ChapterUnlock);
            })
        .At(1.1f,
            [&rider, &spray] {
                rider.SetTrigger("Acrobatic Left");
                // The spray is not started again: after landing the rider dances.
                spray.Stop();
            })
        .At(1.9f, [&rider] { rider.SetTrigger("UI Dancing"); });
}

/// Stays hidden while the game logs in by itself.
void AddLoginPanel(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas", 1);
    // The panel is concealed through its group, not by deactivating the canvas. It starts
    // transparent and lets input through, so its invisible buttons do not catch taps.
    auto& group = canvas.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksInput = false;
    AddIcon(canvas, "AOS Login LOGO", Bottom(0, 190, 56, 56), "user");
    // Hidden on its own as well, so this logo does not appear over the other, in the same spot,
    // once the group becomes visible.
    Hidden(AddIcon(canvas, "IOS Login LOGO", Bottom(0, 190, 56, 56), "user"));
    Hidden(AddIconButton(canvas, "GameCenter Btn", Bottom(-200, 110, 68, 68), "ranking", kViolet));
    Hidden(AddIconButton(canvas, "Facebook Btn", Bottom(200, 110, 68, 68), "share", kViolet));
    AddButton(canvas, "Guest Btn", Bottom(0, 110, 300, 68), {.key = "Play as guest", .icon = "play"});
}

}  // namespace

void BuildIntro(Scene& scene) {
    const ChapterLook look = ArcticLook();
    SceneObject& camera = scene.Add("Main Camera", {{0, 7.4f, -17.5f}, {17.5f, 0, 0}});
    Camera& view = AddFilmCamera(camera, look);
    view.fieldOfView = 48;
    view.sky->SetFloat("_Horizon", 0.1f);
    AddFilm(scene, look);

    SceneObject& title = AddCanvas(scene, "Title");
    // The delay makes the logo pop in at the moment of the confetti.
    PopIn(AddIcon(title, "Logo", Top(0, 215, 460, 170), "logo").Object(), kLogoTime);
    FadeIn(AddHeadline(title, "Motto", Bottom(0, 120, 480, 44), {.key = "Ride your colour!", .size = 30}).Object(),
           1.2f);
    AddLoginPanel(scene);

    scene.Add("GameDataManager").Add<Kestrow::GameDataManager>();
}
