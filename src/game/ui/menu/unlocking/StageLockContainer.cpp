/*
 * Builds one slot per chapter level and carries a chapter from offer to purchase. `AddStage` fills
 * four parallel lists, and `InitChapterPlayBtns` picks which of a slot's objects show. A purchase
 * runs from `ShowUnlockPopup` through `TryPurchaseChapter` to `UnlockAction`, which binds the
 * slots anew, plays the model's turn and takes up missions. Slot index, stage index and the index
 * into the menu's `StageObjects` are one and the same, so these lists must keep the same order.
 */
#include "game/ui/menu/unlocking/StageLockContainer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/offers/FreePlayAdButton.h"
#include "game/progression/shop/LoadingScreen.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/stages/StageObject.h"
#include "game/ui/menu/unlocking/StageUnlockButton.h"

namespace {

using Kestrow::GameDataManager;

/// The purchase stands whatever becomes of this.
void TakeUpMissions(int chapterID) {
    // Selected before the missions are reset and added, and outside the `try`, so it holds even if
    // they fail.
    GameDataManager::Instance().userData()->selectChapterID = chapterID;
    try {
        auto& missions = Kestrow::Achievement::AchievementManager::Instance();
        missions.ResetSelectedAchievementByChapter();
        missions.AddMissionToAllSlot();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace

void StageLockContainer::OnCreate() {
    // With no levels there are no slots, and `PlayButton` answers null for every index.
    if (chapterLevels.empty()) return DestroyComponent();
    for (int index = 0; index < std::ssize(chapterLevels); ++index) AddStage(index);
}

// A locked level shows only the lock, even if its chapter is purchased. The four lists must
// already hold slot `id`, so `AddStage` fills them before it calls this.
void StageLockContainer::InitChapterPlayBtns(std::shared_ptr<Chapter> chapter, int id) {
    const bool unlocked = GameDataManager::Instance().GetCurrLevelIsUnlock(chapterLevels.at(id)->LevleID);
    CompletePrevChapterImages.at(id)->SetActive(!unlocked);
    UnlockObjs[id]->SetActive(unlocked && !chapter->isPurchased);
    FreePlayObjs[id]->SetActive(unlocked && !chapter->isPurchased);
    PlayBtns[id]->SetActive(unlocked && chapter->isPurchased);

    // The button may sit in an object that was just switched off, so inactive ones are searched
    // too.
    Signal<>& onClick = PlayBtns[id]->GetInChildren<Button>(Inactive::Include)->onClick;
    // This runs again after a purchase; without the clearing, one click would start the stage
    // twice.
    onClick.Clear();
    onClick.Add(*this, [this, chapter, id] {
        Log::Info(Format("load scene,{0},uiOrder:{1}", chapter->chapterName, id));
        MainUIController->PlayStage(*chapter, id, true);
    });
}

void StageLockContainer::ShowUnlockPopup(std::shared_ptr<Chapter> chapter, int uiOrder) {
    const GameDataManager& data = GameDataManager::Instance();
    const bool forCoins = chapter->buyType == BuyType::COIN;
    // A balance equal to the price is enough: 100 coins buy a chapter that costs 100.
    if (forCoins && data.totalCoin() < chapter->coinPrice) return Inform(Tr("t029"));
    if (!forCoins && data.totalJewel() < chapter->price) return Inform(Tr("t030"));

    const std::string name = Tr(GameDataManager::replaceName(chapter->chapterName));
    PopupObject->ShowPopup({.Text = forCoins ? Tr("t022") + "\n" + name : Tr("UNLOCK {0}?", name),
                            .FirstBtnStr = Tr("t023"),
                            .SecondBtnStr = Tr(forCoins ? "t022" : "UNLOCK"),
                            .SecondButtonAction = {*this, [=, this] { TryPurchaseChapter(chapter, uiOrder); }}});
}

void StageLockContainer::TryPurchaseChapter(std::shared_ptr<Chapter> chapter, int uiOrder) {
    Log::Info("TryPurchase Chapter " + chapter->chapterName);
    // Holds references to this call's parameters, so it must run before `BuyChapter` returns.
    const auto bought = [&](const std::string&) {
        // Set before `UnlockAction`, whose slots read it to choose between the price and the play
        // button.
        chapter->isPurchased = true;
        PopupObject->Close();
        UnlockAction(chapter, uiOrder);
        MainUIController->RefreshChapterNavigation();
    };
    const auto failed = [this](const std::string& text) {
        // Closed first, because the failure message opens in the same popup and would be closed
        // with it.
        PopupObject->Close();
        ShowFailedPopup(nullptr, text);
    };
    LoadingScreen::Instance().Show();
    GameDataManager::Instance().BuyChapter(*chapter, bought, failed);
    LoadingScreen::Instance().Hide();
}

void StageLockContainer::ShowFailedPopup(const Chapter* chapter, const std::string& text) {
    Inform(Tr("Failed\n{0}", Tr(text)));
}

void StageLockContainer::UnlockAction(std::shared_ptr<Chapter> chapter, int uiOrder) {
    for (int index = 0; index < std::ssize(chapterLevels); ++index) {
        // Several slots may share a chapter, and each is bound anew. If slots 2 and 3 share one
        // bought at slot 2, model 3 takes the purchased look at once, while model 2 takes it
        // during its turn.
        if (ChapterOf(index)->chapterID != chapter->chapterID) continue;
        InitChapterPlayBtns(chapter, index);
        MainUIController->UnlockIndicatorItem(index);
        if (index != uiOrder) MainUIController->StageObjects[index]->SetPurchased(StageObject::State::PURCHASED);
    }
    const auto backToMain = [this] {
        // An overlay that the player has opened meanwhile stays.
        if (::MainUITransition::CarouselIsUp()) MainUITransition->BackToMain();
    };
    // `at` throws for an index without a model; the callbacks run when the turn is over.
    MainUIController->StageObjects.at(uiOrder)->PlayPurchaseAnim(
        {*this, backToMain}, {*this, [this](int dot) { MainUIController->UnlockIndicatorItem(dot); }});
    PlaySound(&SoundManager::ChapterUnlock, Object().Position());
    TakeUpMissions(chapter->chapterID);
}

Control* StageLockContainer::PlayButton(int index) const {
    // Also covers the time before `OnCreate`, when the list is empty.
    if (index < 0 || index >= std::ssize(PlayBtns)) return nullptr;
    return PlayBtns[index]->GetInChildren<Control>(Inactive::Include);
}

// Slots must be added in ascending order, since each object's place in its list serves as the
// stage index.
void StageLockContainer::AddStage(int index) {
    SceneObject& slot = AddSlot();
    const Vec2 playPoint = PlayBtnPoint->AnchoredPosition() + Vec2(0, kPlayBtnRise);
    PlayBtns.push_back(Place(PlayBtnPrefab, slot, playPoint));
    CompletePrevChapterImages.push_back(Place(CompletePrevChapterPrefab, slot, playPoint));
    UnlockObjs.push_back(Place(UnlockPrefab, slot, UnlockPoint->AnchoredPosition()));
    FreePlayObjs.push_back(Place(FreePlayPrefab, slot, FreePlayPoint->AnchoredPosition()));

    const std::shared_ptr<Chapter>& chapter = ChapterOf(index);
    UnlockObjs.back()->Require<StageUnlockButton>().Init(*this, chapter, index);
    FreePlayObjs.back()->Require<FreePlayAdButton>().Init(chapter, index);
    // Comes last, as it reaches into all four lists at this index.
    InitChapterPlayBtns(chapter, index);
}

void StageLockContainer::Inform(std::string text) {
    PopupObject->ShowPopup({.Text = std::move(text), .FirstBtnStr = Tr("OK")});
}
