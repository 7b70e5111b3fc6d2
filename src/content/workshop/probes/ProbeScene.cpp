/*
 * Sets up an arctic scene in which the small components of the development folder can be tried by
 * hand. A bear walks across the piste, over a sensor pad and between two coins, while a card below
 * has controls for making gifts and for the depth probe. BuildProbeScene makes the camera and the
 * walker first, because the depth probe needs the one and the sensor pad the other. The components
 * do the work; the code here only gives them objects and references.
 */
#include "content/workshop/probes/ProbeScene.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/chapters/arctic/ArcticModels.h"
#include "content/models/track/ItemModels.h"
#include "content/track/TrackKit.h"
#include "content/widgets/Widgets.h"
#include "content/workshop/common/WorkshopKit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/Names.h"
#include "game/development/CoroutineTest.h"
#include "game/development/InstantiatePrefab.h"
#include "game/development/LayerTest.h"
#include "game/development/PathTest.h"
#include "game/development/ZFightingTest.h"
#include "game/run/events/LevelObject.h"
#include "game/run/triggers/TriggerPointExample.h"

using namespace widgets;

namespace {

/// Walks to and fro across the piste, probing the ground.
CoroutineTest2& AddWalker(Scene& scene) {
    SceneObject& bear = scene.Add("Bear", {{0, 0, 6}, {}, Vec3(0.6f)});
    bear.tag = Tags::kPlayer;
    bear.SetLayer(LayerNames::kPlayer);
    bear.Add<MeshRenderer>(arctic::PolarBear().Build());
    bear.Add<BlobShadow>(Vec2{2, 3});
    // Kinematic, because the animation moves the bear; forces and gravity would work against the
    // clip.
    bear.Add<RigidBody>().SetKinematic(true);
    bear.Add<BoxCollider>().center = kUp;
    AnimationClip walk{.length = 8, .loop = true};
    // Crosses from 3 left to 3 right in 4 s and is back at 8 s, where the last key equals the
    // first, so the loop has no jump. The turns lie around the ends: from 3.5 to 4.5 s on the
    // right, and from 7.5 s to 0.5 s of the next round on the left.
    walk.Offset("", {{0, kLeft * 3.0f}, {4, kRight * 3.0f}, {8, kLeft * 3.0f}})
        .Rotation(
            "",
            {{0, kZero}, {0.5f, {0, -90, 0}}, {3.5f, {0, -90, 0}}, {4.5f, {0, 90, 0}}, {7.5f, {0, 90, 0}}, {8, kZero}});
    bear.Add<Animator>(walk);

    auto& probe = bear.Add<Assets::LayerTest>();
    // The children share the bear's scale of 0.6, so the offsets of 1.5 and 1 put them 0.9 and 0.6
    // above its feet.
    probe.centerGO = bear.AddChild("Center", {kUp * 1.5f});
    probe.halfExtendsPosition = bear.AddChild("Belly", {kUp});
    return bear.Add<CoroutineTest2>();
}

/// Lights up, and starts the walker's routine, as he crosses it.
void AddSensorPad(Scene& scene, CoroutineTest2& walker) {
    // The pad lies 0.02 above the ground and its spotlight another 0.02 higher, since surfaces at
    // the same depth would flicker.
    SceneObject& pad = scene.Add("Sensor", {{0, 0.02f, 6}});
    pad.Add<MeshRenderer>(MeshBuilder().Disc(1.1f, kViolet, {}, 16).Build());
    pad.AddChild("Spotlight", {kUp * 0.02f}).Add<MeshRenderer>(MeshBuilder().Glow(1).Disc(0.95f, kSun, {}, 16).Build());
    AddTriggerBox(pad, Vec3(1.6f));
    pad.Add<TriggerPointExample>();
    // Links the pad to the routine on the bear, which is why the walker has to be made before the
    // pad.
    pad.Add<CoroutineTest1>().b = walker;
}

void AddSnowCoins(Scene& scene) {
    auto& manager = scene.Add("Level Objects").Add<LevelObjectManager>();
    // Built once and shared by both coins.
    const MeshPtr mesh = models::Coin(arctic::kIce, kSnow).Build();
    // Both coins lie within the bear's reach of 3 to either side and at its z of 6, so it meets
    // them on every crossing.
    for (const float x : {-1.8f, 1.8f}) {
        SceneObject& coin = manager.Object().AddChild("Snow Coin", {{x, 0.6f, 6}});
        coin.Add<MeshRenderer>(mesh);
        AddTriggerBox(coin, Vec3(0.6f));
        // The manager gets each coin in its list here; being its child does not enter a coin
        // there.
        manager.levelCoins.emplace_back(coin.Add<SnowCoin>());
    }
}

void AddGiftMaker(SceneObject& card) {
    SceneObject& row = AddRow(card, "Gifts", Top(0, 56, 440, 64), 12);
    auto& maker = row.Add<InstantiatePrefab>();
    maker.Prefab = {
        "Gift", [mesh = models::GiftBox(kCoral, kSun).Build()](SceneObject& gift) { gift.Add<MeshRenderer>(mesh); }};
    maker.CreatePosition = {0.5f, 0.6f, 14};
    maker.HowMany = 10;
    AddLabel(row, "Count", Sized(160, 56), {.text = "0", .size = 34, .icon = "gift"});
    // The maker is captured by reference and sits on the same row as its buttons, so they belong
    // to one object tree.
    AddIconButton(row, "Create Btn", Sized(120, 64), "plus", kTeal).onClick.Add(maker, [&maker] {
        maker.CreatePrefab();
    });
    AddIconButton(row, "Clear Btn", Sized(120, 64), "close", kCoral).onClick.Add(maker, [&maker] { maker.Clear(); });
}

// The probe sits on the card beside its input field, but works on the snowman and the camera out
// in the scene, so all three are handed to it here.
void AddDepthProbe(Scene& scene, SceneObject& card, SceneObject& camera) {
    SceneObject& snowman = scene.Add("Snowman", {{1.4f, 0, 10}});
    snowman.Add<MeshRenderer>(arctic::Snowman().Build());
    snowman.Add<BlobShadow>(Vec2(2));
    auto& probe = card.Add<ZFightingTest>();
    probe.target = snowman;
    probe.camera = camera;
    probe.input = AddInputField(card, "Depth", Bottom(0, 50, 424, 56), "workshop.probes.depth");
}

}  // namespace

void BuildProbeScene(Scene& scene) {
    const ChapterLook look = ArcticLook();
    // The first point is also where the camera is placed below, so the path begins at the camera's
    // own position.
    const std::vector<Vec3> flight{{0, 12, -18}, {-3, 8, -13}, {2, 5, -9}, {0, 3.5f, -5}};
    SceneObject& camera = workshop::AddOutdoorCamera(scene, look, {flight.front(), {15, 0, 0}}).Object();
    scene.Add("Camera Path").Add<PathTest>().path = flight;
    // The floor has to match the piste, which brings none: it starts at the same -20 and ends at
    // 100, which is -20 plus the length of 120. Its top is at 0, the height at which the bear
    // walks. Change the start in both places.
    AddFloor(workshop::AddPiste(scene, look, workshop::Heading::AlongZ, -20), {-5, -1, -20}, {5, 0, 100});
    AddSensorPad(scene, AddWalker(scene));
    AddSnowCoins(scene);

    SceneObject& canvas = AddCanvas(scene, "Canvas");
    workshop::AddSignpost(canvas, "workshop.probes.hint");
    SceneObject& card = AddCard(canvas, "Probes", Bottom(0, 126, 480, 196), Rgb(0xCFE0FB));
    AddGiftMaker(card);
    AddDepthProbe(scene, card, camera);
}
