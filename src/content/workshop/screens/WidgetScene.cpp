/*
 * Builds a scene where small widgets run on the player's real data: balance, sound test, timed
 * coin reward, lucky draw and mission progress. Everything sits on one screen object that stays
 * hidden until ShowWithGameData finds or loads the data. The cards are built separately and then
 * joined: the reward button also starts the coin shower, which ends by refreshing the balance.
 */
#include "content/screens/common/CoinFlights.h"
#include "content/start/Stagecraft.h"
#include "content/widgets/Widgets.h"
#include "content/workshop/common/WorkshopKit.h"
#include "content/workshop/screens/ScreenScenes.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/data/GameDataManager.h"
#include "game/development/GetCoinButton.h"
#include "game/progression/draws/SkateLuckDraw.h"
#include "game/progression/missions/AchievementDisplayItem.h"
#include "game/progression/missions/AchievementDisplayer.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/ui/common/ProgressBar.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/effects/CoinEffectManager.h"
#include "game/ui/menu/balances/TopStatus.h"
#include "game/ui/menu/settings/SoundTestBtn.h"

using namespace widgets;
using namespace Kestrow::Achievement;
using Kestrow::GameDataManager;

namespace {

/// Loads the player's data if need be, without the start-up that would go on to the menu.
void ShowWithGameData(Ref<SceneObject> screen) {
    // With a manager already in place nothing is loaded, which also avoids creating a second one.
    if (GameDataManager::IsExist()) return screen->SetActive(true);
    // The component is switched off inside the template, before any copy exists, so the copy never
    // has a moment in which its start-up could run.
    const Template data("GameDataManager",
                        [](SceneObject& object) { object.Add<GameDataManager>().SetEnabled(false); });
    // The reply can come after the scene has been left, so the handler holds its own Ref and tests
    // it before use.
    data.Instantiate().Require<GameDataManager>().GetUserDataFromBackend([screen] {
        if (screen) screen->SetActive(true);
    });
}

// The shower borrows its destination and animator from the coin flights, so both effects end at
// the same pill. AddCoinFlights has to run first, since those fields are read from its result.
CoinEffectManager& AddCoinShower(SceneObject& screen, const Label& pill) {
    const CoinCollectEffect& flights = AddCoinFlights(screen, pill);
    auto& shower = flights.Object().Add<CoinEffectManager>();
    shower.OwnRect = AddRect(screen, "Shower", Sized(120, 120)).Require<UiRect>();
    shower.CoinDestination = flights.CoinDestination;
    shower.CoinAnimator = flights.CoinAnimator;
    return shower;
}

GetCoinButton& AddCoinCard(SceneObject& screen) {
    SceneObject& card = AddCard(screen, "Coins", Top(0, 240, 480, 130));
    auto& coins = card.Add<GetCoinButton>();
    coins.WaitSecond = 3;
    coins.WaitProgressImage =
        AddGauge(card, "Wait Ring", Left(72, 0, 96, 96), {.color = kSun, .icon = "coin_pack_small"});
    // The waiting panel and the reward button below share one place at the right of the card.
    // Neither is hidden here; GetCoinButton gets both and is left to choose between them.
    SceneObject& waiting = AddPanel(card, "Waiting", Right(180, 0, 300, 76)).Object();
    coins.WaitButton = waiting;
    coins.WaitCoinText = AddLabel(waiting, "Amount", Top(0, 24, 260, 30), {.size = 24, .icon = "coin"});
    coins.WaitTimeText = AddLabel(waiting, "Time", Bottom(0, 20, 260, 26), {.size = 20, .color = kMuted});
    Button& reward = AddButton(card, "Coin Btn", Right(180, 3, 300, 72), {.color = kSun, .icon = "coin"});
    coins.RewardButton = reward.Object();
    coins.RewardCoinText = Caption(reward);
    // One of two listeners on this button; BuildWidgetScene adds the coin shower as the other.
    reward.onClick.Add(coins, [&coins] { coins.GetCoin(); });
    return coins;
}

void AddDrawCard(SceneObject& screen) {
    SceneObject& card = AddCard(screen, "Draw", Top(0, 440, 480, 220));
    auto& draw = card.Add<SkateLuckDraw>();
    SceneObject& window = AddPanel(card, "Window", Left(116, 0, 188, 188)).Object();
    for (const int board : {0, 5, 6, 12, 14, 22}) {
        // The number is padded to two digits, so board 5 loads "Boards/icon_bigDraw05".
        Image& picture = AddIcon(window, "Board", Whole(10), Format("Boards/icon_bigDraw{0:D2}", board));
        // The list is empty only on the first pass, so just the first picture starts active. This
        // has to come before the picture is added to the list.
        picture.Object().SetActive(draw.imageArr.empty());
        draw.imageArr.emplace_back(picture.Object());
    }
    Button& start = AddIconButton(card, "Spin Btn", Right(130, 3, 200, 76), "play", kTeal);
    // Takes the same spot as the start button and begins hidden; the start handler swaps the two.
    Button& stop = Hidden(AddIconButton(card, "Stop Btn", Right(130, 3, 200, 76), "pause", kCoral));
    draw.startButton = start.Object();
    draw.stopButton = stop.Object();
    start.onClick.Add(draw, [&draw] {
        draw.init();
        draw.startButton->SetActive(false);
        draw.stopButton->SetActive(true);
    });
    stop.onClick.Add(draw, [&draw] { draw.onStopClick(); });
    // Sits on the stop button, which is inactive until a start, so an idle card doesn't change its
    // pictures.
    stop.Object().Add<workshop::EachFrame>([&draw] {
        // Moves on at every sixth frame, about ten times a second at 60 frames per second; the
        // pace follows the frame rate.
        if (Time::FrameCount() % 6 == 0) draw.setPrefab();
    });
}

ProgressBar& AddScalingBar(SceneObject& card) {
    SceneObject& groove = AddPanel(card, "Bar", Bottom(-72, 56, 280, 18), {.color = kTrack, .radius = kRound}).Object();
    Spot fromTheLeft = Whole();
    // With the pivot on the left edge the fill grows to the right when it is scaled; a centred
    // pivot would make it grow both ways.
    fromTheLeft.pivot.x = 0;
    auto& bar = groove.Add<ProgressBar>();
    bar.ForegroundBar = AddPanel(groove, "Fill", fromTheLeft, {.color = kViolet, .radius = kRound}).Object();
    return bar;
}

void AddMissionCard(SceneObject& screen) {
    SceneObject& card = AddCard(screen, "Mission", Top(0, 700, 480, 250));
    SceneObject& panel = AddPanel(card, "Item", Top(0, 80, 444, 124), {.color = kInk, .radius = 20}).Object();
    auto& item = panel.Add<AchievementDisplayItem>();
    item.Icon = AddIcon(panel, "Icon", Left(52, 0, 68, 68), "coin");
    item.Title = AddLabel(panel, "Title", Top(44, 36, 330, 36), {.color = kWhite});
    item.ThreeStarProgressSlider = AddBar(panel, "Progress", Bottom(14, 38, 240, 14), {.knob = 24});
    item.ThreeStarBack = AddPanel(panel, "Goal", BottomRight(46, 38, 48, 48), {.radius = kRound});
    item.ThreeStarText = AddLabel(item.ThreeStarBack->Object(), "Target", Whole(6));
    auto& displayer = card.Add<AchievementDisplayer>();
    ProgressBar& bar = AddScalingBar(card);

    // Shared ownership keeps the mission alive after this function returns: the cue and the button
    // hold copies of the pointer and so work on the same progress.
    const auto mission = std::make_shared<TolvaneAchievement>();
    mission->eventType = AchievementGameEventType::RunDistance;
    mission->Title = "workshop.widgets.mission";
    mission->ProgressTarget = 5;
    const auto show = [mission, &displayer, &item, &bar] {
        displayer.DisplayAchievement(*mission);
        displayer.SetSliderValue(*item.ThreeStarProgressSlider, *item.ThreeStarBack, mission->ProgressCurrent, 0,
                                 mission->ProgressTarget, kSun);
        bar.UpdateBar(mission->ProgressCurrent, 0, mission->ProgressTarget);
    };
    // Left to a cue instead of being called here, because the screen is still hidden while it is
    // being built.
    card.Add<Cues>().At(0, show);
    AddIconButton(card, "Progress Btn", BottomRight(80, 58, 110, 64), "plus", kTeal).onClick.Add(card, [mission, show] {
        // Tests the progress from before the click: an unfinished mission goes from 0 to 1 and so
        // on, and a cleared one returns to 0. The finished state thus stays visible until the next
        // click.
        mission->ProgressCurrent = mission->IsClear() ? 0 : mission->ProgressCurrent + 1;
        show();
    });
}

}  // namespace

void BuildWidgetScene(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas");
    AddBackdrop(canvas);
    workshop::AddSignpost(canvas, "workshop.widgets.hint");
    SceneObject& screen = Hidden(FadeIn(AddRect(canvas, "Widgets")));
    // The cue belongs to the canvas because the screen itself is inactive; a cue on the screen
    // would wait for the very thing it is meant to bring about.
    canvas.Add<Cues>().At(0, [&screen] { ShowWithGameData(screen); });

    Label& balance = AddPill(screen, "Balance", TopLeft(130, 132, 190, 40), "coin");
    auto& status = screen.Add<TopStatus>();
    status.CoinText = balance;
    AddIconButton(screen, "Sound Test Btn", TopRight(58, 130, 56, 50), "sound", kGlass).Object().Add<SoundTestBtn>();
    GetCoinButton& coins = AddCoinCard(screen);
    coins.TopStatusUI = status;
    AddDrawCard(screen);
    AddMissionCard(screen);

    CoinEffectManager& shower = AddCoinShower(screen, balance);
    // The captured names are references to components in the scene, so the handler doesn't depend
    // on this function's own variables after it returns.
    coins.RewardButton->Require<Button>().onClick.Add(shower, [&] {
        shower.ShowMainUICoinEffect(
            coins.CoinMount, {balance, [&balance] { balance.text = GameDataManager::Instance().GetTotalCoin(); }});
    });
}
