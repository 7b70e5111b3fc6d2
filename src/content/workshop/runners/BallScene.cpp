/*
 * Lays out a flat, two-lane ball game under an orthographic camera. A spawner above the view sends
 * tiles down the screen, with a coin on the tile and thorns beside it, while the ball waits near
 * the bottom in the right lane. Tiles come from a TemplatePooler and return to it through
 * MakeTravelling, so BuildTile sets up what has to last through reuse.
 */
#include "content/Palette.h"
#include "content/chapters/arctic/ArcticLook.h"
#include "content/models/track/Outlines.h"
#include "content/workshop/runners/Course.h"
#include "content/workshop/runners/Playground.h"
#include "content/workshop/runners/RunnerScenes.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Names.h"
#include "game/minigame/Glimm.h"
#include "game/run/track/GlimmMapSpawner.h"
#include "game/workshop/TemplatePooler.h"

using namespace workshop;

namespace {

constexpr float kBallLaneX = 2;
constexpr float kTileSize = 3.4f;

SpriteRenderer& AddSprite(SceneObject& object, std::string_view path, float size) {
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.sprite = Sprite::Load(path);
    sprite.size = Vec2(size);
    return sprite;
}

MeshPtr ThornMesh() {
    MeshBuilder thorn;
    for (const float turn : {0.0f, 36.0f})
        thorn.Extrude(models::StarOutline(0.95f), 0.1f, palette::kInk, {.rotation = {0, 0, turn}});
    return thorn.Sphere(0.3f, palette::kCoral).Build();
}

void BuildTile(SceneObject& tile) {
    AddSprite(tile, "effects/tile", kTileSize);
    auto& area = tile.Add<BoxCollider2D>();
    area.size = Vec2(kTileSize);
    // The box has to be there before MakeTravelling, which settles at once which bounds the tile
    // is measured by.
    area.trigger = true;
    MakeTravelling(tile);
    AddCoin(tile, {{0, 0, -0.5f}}, Space::TwoD);

    // Whichever lane it is laid in, one thorn guards the other lane and one is out of sight.
    static const MeshPtr mesh = ThornMesh();
    for (const float side : {-1.0f, 1.0f}) {
        // The thorns stand one lane gap, 4 units, to either side. A tile laid at x = 2 has them at
        // -2, in the other lane, and at 6; one laid at -2 has them at 2 and -6.
        SceneObject& thorn = tile.AddChild("Thorn", {{side * 2 * kBallLaneX, 0, 0}});
        thorn.tag = Tags::kDeadZone;
        thorn.Add<MeshRenderer>(mesh);
        thorn.Add<CircleCollider2D>().trigger = true;
    }
}

void AddTiles(Scene& scene) {
    // A quarter turn about z makes the spawner's left point down the screen. The view ends 8 above
    // its middle, and a tile reaches 1.7 from its centre, so one that starts at 10 has its lower
    // edge at 8.3, still hidden.
    SceneObject& course = scene.Add("Course", {{0, 10, 0.6f}, {0, 0, 90}});
    course.Add<TemplatePooler>().templates = {{"Tile", BuildTile}};
    auto& spawner = course.Add<Kestrow::GlimmMapSpawner>();
    spawner.LeftPositionX = -kBallLaneX;
    spawner.RightPositionX = kBallLaneX;
    spawner.MinimumGap = {0.8f, 0, 0};
    spawner.MaximumGap = {2, 0, 0};
    spawner.SpawnRotatedToDirection = false;
    spawner.colorList1 = spawner.colorList2 =
        spawner.colorList3 = {palette::kCoral, palette::kSun, palette::kTeal, palette::kViolet};
    spawner.colorList4 = spawner.colorList5 = {Rgb(0xFF8A3D), Rgb(0xFF6FC8), Rgb(0x7BD84A)};
}

void AddGlimm(Scene& scene) {
    SceneObject& ball = AddPlayer(scene, {kBallLaneX, -4, 0});
    ball.Add<RigidBody2D>().kinematic = true;
    ball.Add<CircleCollider2D>();
    AddSprite(ball, "effects/tile_ball", 1.2f).sortingOrder = -1;  // or it would find its own colour on top
    // A white disc of radius 0.7, slightly behind a sprite 1.2 wide, shows as a rim 0.1 wide
    // around the ball.
    ball.AddChild("Shell", {kForward * 0.1f})
        .Add<MeshRenderer>(MeshBuilder().Glow(1).Polygon(models::RegularOutline(32, 0.7f), kWhite).Build());
    ball.Add<Glimm>().speed = 9;
}

}  // namespace

void BuildBallScene(Scene& scene) {
    ChapterLook look = ArcticLook();
    // Has to be cleared before AddPlayground, which builds the surroundings from this look.
    look.skyline = nullptr;
    Camera& camera = AddPlayground(scene, look, {"workshop.ball.hint", {kBack * 12.0f}, 3.5f}).camera;
    camera.orthographic = true;
    camera.orthographicSize = 8;
    camera.sky = MakeMaterial("Sky", kWhite, Shading::Sky);
    camera.sky->SetColor("_TopColor", look.moods.front().skyTop);
    camera.sky->SetColor("_BottomColor", look.moods.front().skyBottom);
    camera.sky->SetFloat("_Horizon", 0);
    AddTiles(scene);
    AddGlimm(scene);
}
