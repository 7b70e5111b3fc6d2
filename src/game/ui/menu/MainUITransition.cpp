/*
 * Moves the menu from one overlay to another and keeps `CURRENT_OVERLAY`, the static that the
 * input and the offers also use. `Switch` runs the entry work of the new overlay in `Open`, then
 * sets the animator, the stage models and the infinite badge to match. The shop and the settings
 * take a shorter path through `Toggle`, which skips all of that. Two delayed calls, for the board
 * shop's order and for `adShip`, are named so that a later switch can cancel each by itself.
 */
#include "game/ui/menu/MainUITransition.h"

#include "engine/base/Format.h"
#include "game/core/sdk/AdBreak.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/progression/draws/MultipleCoinLuckDraw.h"
#include "game/progression/shop/BoardShop.h"
#include "game/progression/shop/CharacterShop.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuGuides.h"
#include "game/ui/menu/OverlayPanels.h"
#include "game/ui/menu/settings/MainSetting.h"
#include "game/ui/menu/stages/StageObject.h"

namespace {

using Kestrow::GameDataManager;

constexpr std::string_view kOrderCall = "board order", kAdShipCall = "ad ship";

}  // namespace

void MainUITransition::OnCreate() {
    Instance = this;
    // The static outlives this component, so a value left by an earlier menu has to be reset here.
    CURRENT_OVERLAY = -1;
    mainUIController = Object().Get<MainUIController>();
    characterShop = Scene::Active().FindFirst<CharacterShop>(Inactive::Include);
    boardShop = Scene::Active().FindFirst<BoardShop>(Inactive::Include);
}

void MainUITransition::Switch(int type) {
    Log::Info(Format("<color=black>{0}</color>{1}", type, std::string(79, '=')));
    if (type == LUCK_DRAM_CLOSE) return CloseWheel();
    // This stands before the checks for the shop and the settings, so a return to the carousel
    // from either of them asks for the ad break and the reordering too.
    if (type == MAIN) {
        RequestAdBreak();
        ScheduleBoardShopOrder();
    }
    // The requested type is dropped: with the shop open, `Switch(BOARD)` ends on `MAIN`, not on
    // the boards.
    if (CURRENT_OVERLAY == SHOP) return TriggerShop();
    if (CURRENT_OVERLAY == SETTING) return TriggerSettings();

    // Must precede `Open`, since `OpenMain` schedules this same call anew and would otherwise have
    // it cancelled at once.
    CancelCalls(kAdShipCall);
    if (adShip) adShip->SetActive(false);
    Open(type);
    mainAnimator->SetMode(type);
    const bool cardOverStage = CURRENT_OVERLAY == STAGE || CURRENT_OVERLAY == INFINITE_RANK;
    for (const Ref<StageObject>& stage : mainUIController->StageObjects) stage->StepAside(cardOverStage);
    ShowInfiniteBadge(CURRENT_OVERLAY == MAIN && mainUIController->currentStageIdx == 1);
}

void MainUITransition::TriggerShop() {
    Toggle(SHOP);
}

void MainUITransition::TriggerSettings() {
    Toggle(SETTING);
    if (auto* settings = Kestrow::UI::MainSetting::Existing()) settings->UpdateBtns();
    RequestAdBreak();
}

void MainUITransition::TriggerBox() {
    Switch(CURRENT_OVERLAY == BOX ? MAIN : BOX);
    RequestAdBreak();
}

void MainUITransition::ShowInfiniteBadge(bool isShow) {
    mainAnimator->SetInfiniteShown(isShow);
}

void MainUITransition::ClickInfiniteBadge() {
    mainUIController->ForceToInfiniteStage();
}

void MainUITransition::Open(int type) {
    switch (type) {
        case MAIN: OpenMain(); break;
        case GALLERY: mainUIController->SetGallery(); break;
        case CHARACTER: OpenCharacterShop(); break;
        case BOX: OpenBox(); break;
        case BOARD:
            if (boardShop && GameDataManager::IsExist()) {
                boardShop->SetCurrentIndex(GameDataManager::Instance().userData()->selectedBoardIndex);
            }
            [[fallthrough]];
        case TASK_SYSTEM:
        case LUCK_DRAM: RequestAdBreak(); break;
        case STAGE:
        case NEED_PURCHASE:
        case INFINITE_RANK: break;
        // `SHOP` and `SETTING` land here too, as they open through `Toggle`. `CURRENT_OVERLAY`
        // then keeps its old value, though `Switch` still hands the type to the animator.
        default: return;
    }
    // Set last, so the entry work above still sees the overlay that is being left.
    CURRENT_OVERLAY = type;
}

void MainUITransition::OpenMain() {
    ShowAdShipSoon();
    MenuGuides::TutorialPanelCheck();
}

void MainUITransition::OpenCharacterShop() {
    if (const GameDataManager* data = GameDataManager::Existing()) {
        if (characterShop) characterShop->SetCurrentIndex(data->GetEquipedCharacter()->index);
    }
    MenuGuides::CharacterShopOpened();
    RequestAdBreak();
}

void MainUITransition::OpenBox() {
    MenuGuides::BoxPageOpened();
}

void MainUITransition::Toggle(int type) {
    // The overlay underneath is not remembered: from `BOARD` (3) the shop gives 8, and closing it
    // gives `MAIN` (0), not 3.
    CURRENT_OVERLAY = CURRENT_OVERLAY == type ? MAIN : type;
    mainAnimator->Toggle(type);
}

void MainUITransition::CloseWheel() {
    const SceneObject* panel = mainUIController->multipleCoinLuckDraw;
    // Until the wheel reports `isClose` the request does nothing, and the player has to ask again.
    if (panel && panel->Require<MultipleCoinLuckDraw>().isClose) Switch(MAIN);
}

void MainUITransition::ScheduleBoardShopOrder() {
    constexpr float kDelay = 1.1f;  // seconds
    const auto reorder = [this] {
        // Not under the hands of a player who has gone back into the shop.
        if (boardShop && CURRENT_OVERLAY != BOARD) boardShop->UpdateOrder();
    };
    // Several returns to the carousel within the delay lead to one reordering, counted from the
    // last of them.
    CancelCalls(kOrderCall);
    CallAfter(kDelay, reorder, kOrderCall);
}

void MainUITransition::ShowAdShipSoon() {
    constexpr float kDelay = 0.5f;  // seconds
    if (adShip)
        CallAfter(
            kDelay, [this] { adShip->SetActive(true); }, kAdShipCall);
}
