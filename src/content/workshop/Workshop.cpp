/*
 * Registers the workshop's scenes and builds the hub that opens them. One table, kExhibits, feeds
 * both: RegisterWorkshop enters each row's builder under its scene name, and BuildHub makes a tile
 * that opens the same name. A new row is thus enough to add a scene together with its tile.
 */
#include "content/workshop/Workshop.h"

#include "content/widgets/Widgets.h"
#include "content/workshop/common/WorkshopKit.h"
#include "content/workshop/probes/ProbeScene.h"
#include "content/workshop/rides/RideScenes.h"
#include "content/workshop/runners/RunnerScenes.h"
#include "content/workshop/screens/ScreenScenes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"

using namespace widgets;

namespace {

struct Exhibit {
    // Serves as the key in the scene registry, as the target of the tile and as the tile's object
    // name, so it must be unique.
    const char* scene;
    const char* titleKey;
    const char* icon;
    void (*build)(Scene&);
};

constexpr Exhibit kExhibits[]{
    {"Minigame", "workshop.minigame", "target", BuildMinigameScene},
    {"Workshop-Stunts", "workshop.stunts", "glider", BuildStuntScene},
    {"Workshop-Ball", "workshop.ball", "paint", BuildBallScene},
    {"Workshop-Jumper", "workshop.jumper", "rocket", BuildJumperScene},
    {"Workshop-Rope", "workshop.rope", "balloon", BuildRopeScene},
    {"Workshop-Lanes", "workshop.lanes", "block", BuildLaneScene},
    {"Workshop-Slide", "workshop.slide", "boards", BuildSlideScene},
    {"Workshop-Tube", "workshop.tube", "wheel", BuildTubeScene},
    {"Workshop-Probes", "workshop.probes", "magnet", BuildProbeScene},
    {"Workshop-Camp", "workshop.camp", "map", BuildCampScene},
    {"Workshop-Widgets", "workshop.widgets", "slot_machine", BuildWidgetScene},
    {"SplashScreen", "workshop.splash", "flag", BuildSplashScene},
};

void BuildHub(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    // Comes first because later siblings lie on top; added after the others, it would cover them.
    AddBackdrop(canvas);
    AddHeadline(canvas, "Title", Top(0, 110, 460, 70), {.key = "workshop.title", .size = 52});
    AddHeadline(canvas, "Hint", Top(0, 172, 480, 34), {.key = "workshop.hint", .size = 22, .outline = 2});
    // Twelve tiles in three columns make four rows. With gaps of 20 they take 478 of the 500 in
    // width and 548 of the 580 in height, so a fifth row would need a taller grid or smaller
    // tiles.
    SceneObject& grid = AddGrid(canvas, "Exhibits", Mid(0, -60, 500, 580), 3, 20);
    for (const Exhibit& exhibit : kExhibits) {
        Button& tile = AddTileButton(grid, exhibit.scene, Sized(146, 122), exhibit.icon, exhibit.titleKey);
        // The reference stays valid after this function returns, because the table is static.
        tile.onClick.Add(tile, [&exhibit] { workshop::Open(exhibit.scene); });
    }
}

}  // namespace

void RegisterWorkshop() {
    // The hub and the start screen are entered apart from the table, so they have no tile in the
    // list.
    Scenes::Register(workshop::kHub, BuildHub);
    Scenes::Register(SceneNames::kStartScreen, BuildStartScene);
    for (const Exhibit& exhibit : kExhibits) Scenes::Register(exhibit.scene, exhibit.build);
}
