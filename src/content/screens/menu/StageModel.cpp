/*
 * Builds the 3D model of one chapter for the menu's row of stages. BuildStageModel puts a
 * StageObject on the model and passes it through helpers that add the island, the flag islet, the
 * gallery islet and the reward plinth, and that store in it whatever has to change with the
 * player's progress. Everything hangs under one bobbing diorama. Meshes of the islets and the
 * misty material are built once, on first use, and serve every stage. The helpers must run before
 * the islets are looked up by name for besideIsland.
 */
#include "content/screens/menu/StageModel.h"

#include "content/Palette.h"
#include "content/models/scenery/Terrain.h"
#include "content/track/ChapterScene.h"
#include "content/widgets/Motion.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldLabel.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/GalleryImage.h"
#include "game/ui/menu/stages/GalleryBtn.h"
#include "game/ui/menu/stages/LevelPlayBtn.h"
#include "game/ui/menu/stages/StageObject.h"

namespace {

using namespace palette;
using widgets::Bob;

// The track is scaled by this and the flag by its inverse, so positions on the track count in
// units of 0.085 m while the flag keeps its size. Moving the flag by 10 units shifts it 0.85 m.
constexpr float kPoleScale = 0.085f;  // metres for each unit of the flag's track
// Metres between neighbouring picture slots. The dark backings in the shared mesh and the pictures
// placed over them both use it, so they stay aligned.
constexpr float kFrameStep = 0.4f;
constexpr Color kWood = Rgb(0xB9794B);

/// What sinks out of focus melts into the background.
const MaterialPtr& MistyMaterial() {
    // Built on the first call; later calls return the same pointer, so the settings have to be
    // complete before the lambda returns.
    static const MaterialPtr material = [] {
        MaterialPtr misty = MakeMaterial("stage");
        misty->bends = false;
        misty->SetFloat("_FogYStartPos", -4.2f);
        misty->SetFloat("_FogYOffset", 3.2f);
        return misty;
    }();
    return material;
}

MeshBuilder Islet() {
    return MeshBuilder().Append(scenery::Island(kSnow, Rgb(0xDCE6FA), Rgb(0x9AA9E0), Rgb(0x7482C9)),
                                {.scale = {0.2f, 0.26f, 0.2f}});
}

/// The meshes that all stages share.
struct Fittings {
    MeshPtr flagIslet =
        Islet().Cylinder(0.03f, 1.45f, kInk, {}, 6).Sphere(0.07f, kSun, {.position = {0, 1.48f, 0}}, 6).Build();
    // A pennant: its edge at x = 0 runs from -0.16 to 0.2, and its tip points along x at 0.62.
    MeshPtr flag = MeshBuilder().Extrude({{0, 0.2f}, {0.62f, 0.02f}, {0, -0.16f}}, 0.04f, kCoral).Build();
    MeshPtr galleryIslet = [] {
        MeshBuilder islet = Islet();
        islet.BevelBox({1.3f, 0.46f, 0.08f}, 0.03f, kWood, {.position = {0, 0.56f, 0}});
        for (const int side : {-1, 1}) islet.Cylinder(0.04f, 0.4f, kWood, {.position = {side * 0.38f, 0, 0}}, 5);
        for (const int slot : {-1, 0, 1}) {
            // Backings for three pictures, centred at x = -0.4, 0 and 0.4. AddGalleryIslet hangs
            // the pictures at z = -0.07, slightly further out than these, so that the backings do
            // not hide them.
            islet.Box({0.34f, 0.28f, 0.02f}, Rgb(0x4A569C), {.position = {slot * kFrameStep, 0.56f, -0.045f}});
        }
        return islet.Build();
    }();
    MeshPtr plinth = Islet().Cylinder(0.34f, 0.14f, kSun, {}, 10).Build();
};

const Fittings& SharedFittings() {
    static const Fittings fittings;
    return fittings;
}

// Adds a part with the misty material and records its renderer in fogObjectRenderer. A mesh added
// by other means would be missing from that list. Signs and pictures do not go through here.
SceneObject& AddMisty(SceneObject& parent, std::string name, Vec3 position, MeshPtr mesh, StageObject& stage) {
    SceneObject& part = parent.AddChild(std::move(name), {.position = position});
    stage.fogObjectRenderer.push_back(part.Add<MeshRenderer>(std::move(mesh), std::vector{MistyMaterial()}));
    return part;
}

Label& AddSign(SceneObject& parent, std::string name, Vec3 position) {
    auto& label = parent.AddChild(std::move(name), {.position = position}).Add<WorldLabel>();
    label.fontSize = 16;
    label.metresPerUnit = 0.013f;
    label.outlineWidth = 2.5f;
    label.outlineColor = kInk;
    return label;
}

SceneObject& AddPicture(SceneObject& parent, std::string name, Vec3 position, const std::string& path, Vec2 size) {
    SceneObject& picture = parent.AddChild(std::move(name), {.position = position});
    auto& renderer = picture.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Load(path);
    renderer.size = size;
    return picture;
}

// Copies the chapter's ID and scene name into a LevelPlayBtn. The island and the play sign both
// get one, so they lead to the same chapter.
void MarkAsLeadingTo(SceneObject& object, const Chapter& chapter) {
    auto& play = object.Add<Kestrow::UI::LevelPlayBtn>();
    play.chapterID = chapter.chapterID;
    play.sceneName = {chapter.MySceneName()};
}

void AddIsland(SceneObject& diorama, const Chapter& chapter, StageObject& stage) {
    // The description can be null. The island then gets a null mesh, but still has its collider
    // and its LevelPlayBtn.
    const ChapterDescription* description = FindChapter(chapter.MySceneName());
    SceneObject& island = AddMisty(diorama, "Island", kZero, description ? IslandOf(*description) : nullptr, stage);
    auto& body = island.Add<SphereCollider>();
    body.center = {0, 0.5f, 0.4f};
    // One sphere stands in for the island's shape; around the centre above it spans y from -2.2 to
    // 3.2.
    body.SetRadius(2.7f);
    MarkAsLeadingTo(island, chapter);
}

void AddFlagIslet(SceneObject& diorama, StageObject& stage) {
    SceneObject& islet = AddMisty(diorama, "Flag Islet", {-2.75f, -0.7f, -2.4f}, SharedFittings().flagIslet, stage);
    Bob(islet, {0, 0.05f}, 2.9f);
    // The rules stand the track upright; the flag is turned back, so that it flies level.
    stage.ProgressFlag = islet.AddChild("Track", {.scale = Vec3(kPoleScale)}).AddChild("Flag");
    // This undoes a turn of Euler(0, 180, 270) on the track. The track is left unturned here, so
    // the flag is level only once the track has been given that rotation.
    stage.ProgressFlag->SetLocalRotation(glm::inverse(Euler(0, 180, 270)));
    // Cancels the track's scale: 1 / 0.085 is about 11.76, and 11.76 times 0.085 brings the cloth
    // back to full size.
    stage.ProgressFlag->SetLocalScale(Vec3(1 / kPoleScale));
    // The cloth is a child of the flag, so it follows when the flag is moved along the track.
    AddMisty(*stage.ProgressFlag, "Cloth", kZero, SharedFittings().flag, stage);
    stage.ProgressFlagText = AddSign(islet, "Share", {0, -0.1f, -0.7f});
    stage.ProgressText = AddSign(islet, "Best", {0, 1.8f, 0});
}

void AddGalleryIslet(SceneObject& diorama, const Chapter& chapter, StageObject& stage) {
    SceneObject& islet = AddMisty(diorama, "Gallery Islet", {2.7f, -0.7f, -2.4f}, SharedFittings().galleryIslet, stage);
    Bob(islet, {0, 0.05f}, 3.4f);
    islet.Add<Kestrow::UI::GalleryBtn>().chapterID = chapter.chapterID;
    // The collider shares an object with the GalleryBtn and covers the whole stand, not just the
    // pictures.
    auto& stand = islet.Add<BoxCollider>();
    stand.center = {0, 0.2f, 0};
    stand.size = {1.3f, 1.3f, 1};

    // Pointers to the three picture fields let the loop fill them by index.
    const std::array frames{&stage.Picture1, &stage.Picture2, &stage.Picture3};
    // Image i goes to slot (i - 1) * 0.4, so the first hangs at the left and the second in the
    // middle. A chapter may list at most three images, since at() throws std::out_of_range for a
    // fourth; with fewer, the remaining fields are not assigned. The list entries are dereferenced
    // and must not be null.
    for (int i = 0; i < std::ssize(chapter.galleryImageList); ++i) {
        *frames.at(i) = AddPicture(islet, "Picture", {(i - 1) * kFrameStep, 0.56f, -0.07f},
                                   "Gallery/" + chapter.galleryImageList[i]->imagePath, {0.36f, 0.3f});
    }
    stage.PictureProgressText = AddSign(islet, "Pieces", {0, -0.1f, -0.7f});
    stage.NewPictureIndicator =
        widgets::Pulse(AddPicture(islet, "New", {0, 1.05f, 0}, "icons/gift", Vec2(0.5f)), 0.15f);
}

void AddRewardPlinth(SceneObject& diorama, StageObject& stage) {
    SceneObject& plinth = AddMisty(diorama, "Reward", {-2.7f, 1.5f, 1.6f}, SharedFittings().plinth, stage);
    // The plinth starts inactive, yet it is still stored in the stage, which can then switch it on
    // through CompleteRewardParent.
    Bob(plinth, {0, 0.07f}, 2.4f).SetActive(false);
    stage.CompleteRewardParent = plinth;
    stage.RewardBoardSpawnPosition =
        plinth.AddChild("Board", {.position = {0, 0.72f, 0}, .rotation = {-80, 0, 0}, .scale = Vec3(0.75f)});
}

SceneObject& AddSparkles(SceneObject& diorama) {
    auto& sparkles = diorama.AddChild("Sparkles", {.position = {0, 1.4f, 0}}).Add<ParticleSystem>();
    sparkles.sprite = Sprite::Load("effects/sparkle");
    // Particles live in the diorama's space, so they bob along with it instead of trailing behind.
    sparkles.worldSpace = false;
    sparkles.prewarm = true;
    // With lifetimes averaging 1.2 seconds, 12 a second keeps about 14 sparkles alive at a time.
    sparkles.rate = 12;
    sparkles.radius = 2.9f;
    sparkles.speed = 0.15f;
    sparkles.lifetime = {0.9f, 1.5f};
    sparkles.size = {0.3f, 0.6f};
    // A sparkle grows from nothing to full size by mid-life and shrinks away again, so none pops
    // in or out.
    sparkles.sizeOverLife = {0, 1, 0};
    sparkles.palette = {kSun, kWhite};
    return sparkles.Object();
}

}  // namespace

void BuildStageModel(SceneObject& model, const Chapter& chapter) {
    auto& stage = model.Add<StageObject>();
    stage.id = chapter.chapterID;
    // Turning the diorama back by kStageRowYaw cancels the yaw of the row it is placed in, so the
    // stages line up across the screen while each diorama keeps facing the camera.
    SceneObject& diorama = Bob(model.AddChild("Diorama", {.rotation = {0, -kStageRowYaw, 0}}), {0, 0.06f}, 4.2f);
    AddIsland(diorama, chapter, stage);
    AddFlagIslet(diorama, stage);
    AddGalleryIslet(diorama, chapter, stage);
    AddRewardPlinth(diorama, stage);
    // The names must match those given in the three helpers above. The reward plinth is listed
    // too, although it is inactive at this point.
    stage.besideIsland = {diorama.At("Flag Islet"), diorama.At("Gallery Islet"), diorama.At("Reward")};
    stage.ProgressCompleteParticle = AddSparkles(diorama);

    // No look of a stage shows its three signs, so they need no meshes.
    stage.LockObject = diorama.AddChild("Lock Sign");
    stage.GalleryObject = diorama.AddChild("Gallery Sign");
    stage.PlayObject = diorama.AddChild("Play Sign");
    MarkAsLeadingTo(*stage.PlayObject, chapter);
}
