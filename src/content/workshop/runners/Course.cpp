/*
 * Supplies the moving half of the runner scenes: the character stays put and the track comes to
 * him. AddCourse places a spawner that takes stretches from a TemplatePooler; a stretch measures
 * itself, learns to travel and is then filled by its caller. Ground is not pooled but kept going
 * by Parallax, at the same speed as the pieces, so that nothing slides over the snow. Coins and
 * other trinkets are children that ride along.
 */
#include "content/workshop/runners/Course.h"

#include "content/Palette.h"
#include "content/models/track/ItemModels.h"
#include "content/start/Stagecraft.h"
#include "content/track/TrackKit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/Names.h"
#include "game/run/runner/MovingObject.h"
#include "game/run/runner/OutOfBoundsRecycle.h"
#include "game/run/runner/Parallax.h"
#include "game/run/runner/PickableObject.h"
#include "game/run/runner/ReactivateOnSpawn.h"
#include "game/run/track/DistanceSpawner.h"
#include "game/run/track/PoolableObject.h"
#include "game/workshop/TemplatePooler.h"

using namespace Carrowen::Pathwright;

namespace workshop {

namespace {

constexpr float kWithTheTrack = 10;  // tenths of its speed

/// A box that meets nothing, and only says how much room its object takes.
void AddMeasure(SceneObject& object, float length) {
    object.SetLayer(LayerNames::kItems);
    // As wide as it is long, so the measure is the same whether the course runs along x or z.
    AddTriggerBox(object, {length, 1, length});
}

}  // namespace

void MakeEndless(SceneObject& layer, Heading heading) {
    using enum Parallax::PossibleDirections;
    AddMeasure(layer, kPisteLength);
    auto& parallax = layer.Add<Parallax>();
    parallax.ParallaxSpeed = kWithTheTrack;
    // Headings other than AlongZ run along x, so they share Left.
    parallax.ParallaxDirection = heading == Heading::AlongZ ? Backwards : Left;
}

void MakeTravelling(SceneObject& piece) {
    // Give the piece its collider before calling this, as Stretch and the ball scene's tiles do:
    // the choice of bounds is made here, from what the piece has by now.
    piece.Add<Carrowen::Tools::PoolableObject>().DefineBoundsChoice();
    piece.Add<MovingObject>().Speed = kWithTheTrack;
    piece.Add<OutOfBoundsRecycle>();
}

Template Stretch(float length, std::function<void(SceneObject&)> fill) {
    return {"Stretch", [length, fill](SceneObject& stretch) {
                AddMeasure(stretch, length);
                MakeTravelling(stretch);
                fill(stretch);
            }};
}

void AddCourse(Scene& scene, Heading heading, float distance, std::vector<Template> stretches) {
    // The spawner stands `distance` ahead and is turned a further -90 degrees about y, which
    // points its left back at the origin. With a turn of zero it stands on +z and its left is -z.
    const Vec3 turn = TurnTo(heading);
    // A spawner sends its objects along its own left.
    SceneObject& course = scene.Add("Course", {Euler(turn) * kForward * distance, turn - Vec3(0, 90, 0)});
    course.Add<TemplatePooler>().templates = std::move(stretches);
    auto& spawner = course.Add<DistanceSpawner>();
    // No gap, so a stretch begins where the last one ends and its length alone sets the spacing.
    spawner.MinimumGap = spawner.MaximumGap = kZero;
    spawner.SpawnRotatedToDirection = false;
}

Template Burst(int count, std::vector<Color> colors) {
    return {"Burst", [count, colors](SceneObject& burst) {
                ParticleSystem& confetti = AddConfettiBurst(burst, kZero);
                confetti.playOnEnable = true;
                confetti.bursts = {{.count = count}};
                confetti.palette = colors;
                confetti.lifetime = {0.4f, 0.9f};
                confetti.speed = {2, 7};
                // The longest-lived piece lasts 0.9 seconds, so the burst has faded when the
                // object goes at 1.
                burst.Add<Cues>().At(1, [&burst] { burst.Destroy(); });
            }};
}

SceneObject& AddTrinket(SceneObject& parent, const Placement& at, MeshPtr mesh, Space space) {
    SceneObject& trinket = parent.AddChild("Trinket", at);
    trinket.Add<ReactivateOnSpawn>();
    if (space == Space::TwoD) {
        trinket.Add<CircleCollider2D>().trigger = true;
    } else {
        trinket.Add<SphereCollider>().SetTrigger(true);
    }
    SceneObject& model = trinket.AddChild("Model");
    model.Add<MeshRenderer>(std::move(mesh));
    // The spin is on the child, so the trigger and the trinket's own placement stay still. A full
    // turn at an even pace ends where it began, which hides the loop's seam.
    model.Add<Animator>(
        AnimationClip{.length = 2, .loop = true}.Rotation("", {{0, kZero}, {2, {0, 360, 0}, Easing::Linear}}));
    return trinket;
}

void AddCoin(SceneObject& parent, const Placement& at, Space space) {
    // Built on the first call and then shared by the coins that follow.
    static const MeshPtr mesh = models::Coin(Rgb(0xF5A31A), Rgb(0xFFD75E)).Build();
    auto& coin = AddTrinket(parent, at, mesh, space).Add<Coin>();
    coin.PickEffect = Burst(10, {palette::kSun, kWhite});
    coin.PickSoundFx = AudioClip("effects/gold");
}

}  // namespace workshop
