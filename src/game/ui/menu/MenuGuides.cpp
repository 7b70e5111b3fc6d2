/*
 * Decides which one-time guide is due and opens it. The three static entry points look up the
 * scene's `MenuGuides`, test the stored flags and the player's progress, and leave the rest to
 * `Open`. `Open` lets a new guide replace one that still waits out its delay, but not one that is
 * on screen. A flag is set from the guide's `onShown`, not on opening, so a guide withdrawn before
 * it showed stays due.
 */
#include "game/ui/menu/MenuGuides.h"

#include "engine/ui/Control.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/MyPlayerPrefs.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuOffers.h"
#include "game/ui/menu/unlocking/StageLockContainer.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

namespace {

using Kestrow::DataManager;
using Kestrow::GameDataManager;

constexpr std::string_view kBoxHint = "guides.boxes", kStartHint = "guides.start", kNewBoardHint = "guides.new_board",
                           kRidersHint = "点击查看人物", kLevelUpHint = "guides.level_up",
                           kOpenBoxHint = "guides.open_box";

}  // namespace

MenuGuides* MenuGuides::Existing() {
    // Finds the component on an inactive object too. The callers do nothing when the scene has
    // none.
    return Scene::Active().FindFirst<MenuGuides>(Inactive::Include);
}

void MenuGuides::TutorialPanelCheck() {
    using namespace MyPlayerPrefs;
    MenuGuides* guides = Existing();
    const GameDataManager* data = GameDataManager::Existing();
    if (!guides || !data || !data->userData()) return;
    // The order of the branches is their priority, and one check tries one guide at most. If
    // `Open` refuses the box guide, the later ones are not tried until the next check.
    if (!HaveSeenTutorialBox() && MenuOffers::BoxIsOpenable()) {
        guides->Open(guides->boxGuide, HaveSeenTutorialBox, kBoxHint);
    } else if (!HaveSeenFirstStartTutorial() && !data->GetChapterLevel(0)->isPass) {
        // Moot once the first level is cleared. The play buttons are built with the carousel, after the first check.
        const MainUIController* menu = MainUIController::Existing();
        Control* play = menu && menu->LockContainer ? menu->LockContainer->PlayButton(menu->currentStageIdx) : nullptr;
        // Leaving here spends no flag, so the guide is tried again at the next check.
        if (!play || !guides->firstStartGuide) return;
        // A guide that is already open keeps its target, as `Open` will not open it a second time.
        if (!guides->firstStartGuide->IsOpen()) guides->firstStartGuide->target = play;
        guides->Open(guides->firstStartGuide, HaveSeenFirstStartTutorial, kStartHint);
    } else if (!HaveSeenNewBoard() && data->GetChapterLevel(0)->isPass && DataManager::GetBuyedBoardLength() >= 2) {
        // The newest board takes the first one's place at once, so that the tile and the shop show it before the
        // guide does; a board that the player chose stays.
        const bool starting = data->userData()->selectedBoardIndex == 0;
        // `Open` runs first, and a refusal leaves the board alone. With board 0 selected and the
        // guide opened, the newest board is taken; with board 3 selected, the guide opens and
        // board 3 stays.
        if (guides->Open(guides->newBoardGuide, HaveSeenNewBoard, kNewBoardHint) && starting)
            DataManager::GetNewBoard();
    } else if (!HaveSeenCharacter() && data->IsLevelUpAvailable()) {
        guides->Open(guides->characterGuide, HaveSeenCharacter, kRidersHint);
    }
}

void MenuGuides::CharacterShopOpened() {
    MenuGuides* guides = Existing();
    const GameDataManager* data = GameDataManager::Existing();
    if (!guides || !data || MyPlayerPrefs::HaveSeenLevelUpTutorial() || !data->IsLevelUpAvailable()) return;
    guides->Open(guides->levelUpGuide, MyPlayerPrefs::HaveSeenLevelUpTutorial, kLevelUpHint);
}

void MenuGuides::BoxPageOpened() {
    MenuGuides* guides = Existing();
    if (!guides || MyPlayerPrefs::HaveSeenTutorialBoxOpen() || !MenuOffers::BoxIsOpenable()) return;
    guides->Open(guides->boxOpenGuide, MyPlayerPrefs::HaveSeenTutorialBoxOpen, kOpenBoxHint);
}

bool MenuGuides::Open(const Ref<TutorialPanelConnector>& guide, const StoredFlag& flag, std::string_view hint) {
    const Ref<TutorialPanelConnector> all[] = {boxGuide,       firstStartGuide, newBoardGuide,
                                               characterGuide, levelUpGuide,    boxOpenGuide};
    // A missing guide is refused before the loop below, so it cannot push out one that waits.
    if (!guide || std::ranges::any_of(all, [](const auto& other) { return other && other->IsShowing(); })) return false;
    for (const auto& other : all) {
        if (other && other.Get() != guide.Get()) other->Withdraw();
    }
    // Opening it again would start its delay afresh at each check.
    if (guide->IsOpen()) return false;
    guide->ShowHint(hint);
    // Drops the handler of an earlier opening that was withdrawn, or handlers would pile up on the
    // guide.
    guide->onShown.Clear();
    // The flag is held by reference until the guide shows, so callers must pass one that lives on,
    // as those of `MyPlayerPrefs` do, and not a temporary.
    guide->onShown.Add(*this, [&flag] { flag.Set(true); });
    guide->OpenPanel(nullptr, delay);
    return true;
}
