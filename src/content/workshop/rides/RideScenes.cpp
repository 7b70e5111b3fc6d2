/*
 * Sets up two practice rides, each a full chapter scene with something extra on its HUD.
 * AddPracticeRide builds the chapter first, because the HUD and the GUIManager that the rest hangs
 * on come out of it. One scene then adds the tap game and joins it to the touch controls and the
 * fever gauge; the other swaps the health gauge for boxes and adds two buttons that act on the
 * current hero.
 */
#include "content/workshop/rides/RideScenes.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/track/ChapterScene.h"
#include "content/widgets/Widgets.h"
#include "content/workshop/common/WorkshopKit.h"
#include "content/workshop/rides/MinigameScreen.h"
#include "engine/scene/Scene.h"
#include "game/minigame/MinigameController2.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/FreeRunState.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/hud/HealthBarUI.h"
#include "game/ui/run/GUIManager.h"
#include "game/workshop/MinigameStarter.h"

using namespace widgets;
using Carrowen::Pathwright::GUIManager;

namespace {

struct PracticeRide {
    GUIManager& gui;
    SceneObject& hud;
};

PracticeRide AddPracticeRide(Scene& scene, std::string tracks, std::string hintKey) {
    // At 100 km the four thresholds lie beyond the reach of a practice ride, so it stays in its
    // first stage.
    constexpr float kNever = 100'000;  // metres
    BuildChapterScene(
        scene,
        {.look = ArcticLook, .tracks = {std::move(tracks), "common"}, .thresholds = {kNever, kNever, kNever, kNever}});
    GUIManager& gui = *scene.FindFirst<GUIManager>(Inactive::Include);
    workshop::AddSignpost(*gui.InGameUIScreen, std::move(hintKey), 172);
    return {gui, *gui.InGameUIScreen};
}

void UseHealthBoxes(SceneObject& view) {
    constexpr int kBoxes = 6;
    constexpr float kSide = 34, kQuarter = 14;
    view.At("Gauge").SetActive(false);
    auto& health = view.Require<HealthBarUI>();
    health.barType = HealthBarUI::BarType::Box;
    AddIcon(view, "Heart", Left(-118, 0, 42, 42), "heart");
    // The boxes go into HPBoxGO from left to right, 39 units apart: the first at -74, the sixth at
    // 121.
    for (int index = 0; index < kBoxes; ++index) {
        SceneObject& box =
            AddPanel(view, "Box", Left(-74 + (kSide + 5) * index, 0, kSide, kSide), {.color = kGlass, .radius = 8})
                .Object();
        // The quarters are added before the frame, so they are the box's first four children: top
        // right, bottom right, top left, bottom left. At 13 wide and 14 apart, they leave a gap of
        // 1.
        for (const Vec2 corner : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            AddPanel(box, "Quarter", Mid(corner.x * kQuarter / 2, corner.y * kQuarter / 2, kQuarter - 1, kQuarter - 1),
                     {.radius = 3});
        }
        AddPanel(box, "Frame", Whole(), {.color = kWhite, .radius = 8, .ring = 2});
        health.HPBoxGO.emplace_back(box);
    }
}

/// It can be pressed while the hero rides on the ground.
void AddStuntButton(SceneObject& hud, std::string name, float height, std::string_view icon,
                    std::function<void(SnowBoardPlayer&)> stunt) {
    Button& button = AddRoundButton(hud, std::move(name), BottomLeft(60, height, 80, 80), icon);
    button.onClick.Add(button, [stunt] { stunt(*LevelManager::Instance().CurrentPlayingCharacter()); });
    // Locked until the poll below finds a hero in FreeRunState. The click handler uses the hero
    // without a null check, so it depends on this lock; keep the two together.
    button.interactable = false;
    button.Object().Add<workshop::EachFrame>([&button] {
        const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter();
        button.interactable = hero && hero->IsIn<Kestrow::State::FreeRunState>();
    });
}

}  // namespace

void BuildMinigameScene(Scene& scene) {
    const PracticeRide ride = AddPracticeRide(scene, "minigame", "workshop.minigame.hint");
    MinigameController2& minigame = AddMinigame(ride.hud);
    minigame.GameInputController = ride.gui.TouchController->At("Kestrow");
    // The fever gauge shows and hides its own button, so the minigame switches a holder around that.
    SceneObject& gauge = ride.hud.At("Fever");
    minigame.feverButton = gauge;
    minigame.feverTouch = AddRect(gauge, "Fever Touch");
    // Keeping the local placement lets the button sit in the holder as it sat in the gauge. The
    // holder can then be switched without touching the button's own active state, which belongs to
    // the gauge.
    gauge.At("Fever Btn").SetParent(minigame.feverTouch, Keep::Local);
    scene.Add("Minigame Starter").Add<MinigameStarter>();
}

void BuildStuntScene(Scene& scene) {
    const PracticeRide ride = AddPracticeRide(scene, "arctic", "workshop.stunts.hint");
    UseHealthBoxes(ride.hud.At("Health"));
    AddStuntButton(ride.hud, "Glide Btn", 280, "glider", &SnowBoardPlayer::StartCenterFly);
    AddStuntButton(ride.hud, "Swipes Btn", 184, "hand", [](SnowBoardPlayer& hero) { hero.StartSwipeJump({0, 17, 9}); });
}
