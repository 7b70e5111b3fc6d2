/*
 * Runs the screen on which the player picks a reward box, waits or watches a video for it, and
 * opens it. ShowBoxes is the resting view, to which selecting, failing and closing a reward all
 * return. Opening goes from OnBoxOpenClick through the data manager to OpenAdBox, then through the
 * box's animation and the flash to ShowReward. Progress::Opening lasts from the click until
 * ShowBoxes, and locks the slots meanwhile. The coin counter is held from the reward's arrival
 * until the flash is over.
 */
#include "game/progression/boxes/BoxOpenOverlay.h"

#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/core/sdk/AdBreak.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/progression/boxes/AdboxContainer.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/RewardModel.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/effects/OpenEffect.h"
#include "game/ui/menu/balances/TotalCoinUIText.h"

namespace {

using Kestrow::GameDataManager;

constexpr float kRewardTurnSpeed = 60;  // degrees a second
// Of the model's viewer: a waiting box makes room for its time.
constexpr Vec2 kWaitingPlace{0, -115}, kReadyPlace{0, -150};

// Null if the player has no box of this type.
std::shared_ptr<AdBox> HeldBox(int type) {
    return GameDataManager::Instance().GetAdBoxByType(static_cast<AdBox::AdBoxType>(type));
}

}  // namespace

void BoxOpenOverlay::OnCreate() {
    // The reward turns this container, so ShowBoxes needs the rotation from before.
    restRotation = ModelContainer->LocalRotation();
    InfoPanel->SetActive(false);
    ItemEffector->SetEnabled(false);
    InfoBtn->onClick.Add(*this, [this] { InfoPanel->SetActive(true); });
    ExitInfoBtn->onClick.Add(*this, [this] { InfoPanel->SetActive(false); });
    OKButton->onClick.Add(*this, [this] { CloseReward(); });
    for (int type = 0; type < AdBox::kTypeCount; ++type)
        BoxBtns[type]->onClick.Add(*this, [this, type] { Select(type); });
}

void BoxOpenOverlay::OnEnable() {
    ShowBoxes();
}

void BoxOpenOverlay::OnDisable() {
    // The overlay can close in the middle of an opening, and the counter would then stay frozen
    // elsewhere.
    Kestrow::UI::TotalCoinUIText::Hold(false);
}

void BoxOpenOverlay::OnFrame() {
    if (!GameDataManager::IsExist()) return;  // logged out
    ADBoxDisplay::OnFrame();
    // Runs every frame because the slots count down too, not just the current box that the base
    // class follows.
    ShowSlotStates();
    if (isModelRotating) ModelContainer->Rotate({0, kRewardTurnSpeed * Time::RealDelta(), 0});
}

void BoxOpenOverlay::CreateBoxes() {
    for (int type = 0; type < AdBox::kTypeCount; ++type) HeldBox(type) ? ShowBoxByType(type) : HideBoxByType(type);
    ShowSlotStates();
}

void BoxOpenOverlay::ShowBoxByType(int type) {
    const auto current = GameDataManager::Instance().CurrentAdBox();
    if (!current) return;
    BoxBtns.at(type)->Object().At(kSelectedMark).SetActive(type == current->type);
    BoxBtns[type]->interactable = true;
    BoxesModelContainer[type]->Child(0).SetActive(true);
}

void BoxOpenOverlay::HideBoxByType(int type) {
    BoxBtns.at(type)->Object().At(kSelectedMark).SetActive(false);
    BoxBtns[type]->interactable = false;
    BoxesModelContainer[type]->Child(0).SetActive(false);
}

void BoxOpenOverlay::Switch(Progress newProgress) {
    ADBoxDisplay::Switch(newProgress);
    OpenBtn->SetActive(newProgress == Progress::Completed);
    // During an opening, title, hint and model place stay as they are until ShowReward or
    // ShowBoxes sets them.
    if (newProgress == Progress::New || newProgress == Progress::Opening) return;

    const auto box = GameDataManager::Instance().CurrentAdBox();
    // Without a box the view counts as empty whatever the progress, which also keeps the title
    // from reading a null box.
    const bool empty = newProgress == Progress::Empty || !box, waiting = newProgress == Progress::Progressing;
    TitleText->text = Tr(empty ? "Empty" : kNames.at(box->type));
    ModelViewer->Object().Require<UiRect>().SetAnchoredPosition(waiting ? kWaitingPlace : kReadyPlace);
    ModelContainer->SetActive(!empty);
    EmptyHint->SetActive(empty);
    TimeText->Object().SetActive(waiting);
    AdBtn->SetActive(waiting && SDKManager::Instance().IsVideoFlag());
}

void BoxOpenOverlay::OnBoxOpenClick() {
    if (currProgress != Progress::Completed) return;
    // Set before the request: a second click now fails the test above, Select is locked, and the
    // base class does not switch to Empty when the box leaves the data.
    Switch(Progress::Opening);
    try {
        GameDataManager::Instance().OpenAdBox([this](const AdBoxReward& reward) { OpenAdBox(reward); },
                                              [this](const std::string& msg) { FailOpenAdBox(msg); });
    } catch (const std::exception& error) {
        Log::Error(Format("========{0}", error.what()));
    }
    RequestAdBreak();
}

void BoxOpenOverlay::OpenAdBox(const AdBoxReward& reward) {
    Log::Info("adboxReward");
    Kestrow::UI::TotalCoinUIText::Hold(true);
    // Captures its own copy of the reward, since the reference may be gone by the time the
    // animation has ended.
    const Callback<> reveal{*this, [this, reward] { ShowReward(reward); }};
    const Callback<> seen{*this, [] { Kestrow::UI::TotalCoinUIText::Hold(false); }};
    // Opening animation first, then the flash, which is given `reveal` to swap the model and
    // `seen` to release the counter.
    currAdboxModel->PlayOpeningAnim({*this, [this, reveal, seen] { EffectObj->Play(reveal, seen); }});
}

void BoxOpenOverlay::FailOpenAdBox(const std::string& msg) {
    Log::Info("failedmsg," + msg);
    PopupObject->ShowPopup({.Text = Tr(msg), .FirstBtnStr = Tr("OK")});
    // Also leaves Progress::Opening, so that the player can try again or choose another box.
    ShowBoxes();
}

void BoxOpenOverlay::ShowReward(const AdBoxReward& reward) {
    DestroyCurrentSelectedBox();
    const RewardModel shown = AddRewardModel(*ModelContainer, reward, GoldPrefab, GemPrefab);
    // Kept in the place of the box's model, so that the next DestroyCurrentSelectedBox removes the
    // reward as well.
    currentSelectedBoxObject = shown.model;
    TitleText->text = shown.title;
    // An index of -1 means that the reward is not a board and has no ability to show.
    AbilityText->Object().SetActive(reward.boardIndex != -1);
    if (reward.boardIndex != -1) ShowBoardDetails(reward.boardIndex);
    ModelViewer->Fit();
    OKBtnPanel->SetActive(true);
    isModelRotating = true;
    PlaySound(&SoundManager::UnlockAudioSource);
}

void BoxOpenOverlay::Delete() {
    GameDataManager::Instance().DeleteAdBox(
        [this] { Switch(Progress::Empty); },
        [this] { PopupObject->ShowPopup({.Text = Tr("Delete Failed"), .FirstBtnStr = Tr("OK")}); });
}

void BoxOpenOverlay::ShowAd() {
    // Further taps are ignored while a video is under way. Every outcome has to lower the flag
    // again, including a video that could not be started, or the button would stay dead.
    if (std::exchange(isLoading, true)) return;
    const auto watched = [this] {
        isLoading = false;
        Log::Info("The AdKeySkipMission ad was successfully shown.");
        GameDataManager::Instance().ViewAdToReduceAdboxEndTime([this] { Switch(Progress::Completed); });
    };
    const auto notWatched = [this] {
        isLoading = false;
        Log::Error("The AdKeySkipMission ad failed to be shown.");
    };
    if (!ShowRewardedVideo(*this, watched, notWatched)) isLoading = false;
}

void BoxOpenOverlay::Select(int type) {
    // Still true while the reward is on view, so a slot cannot replace it before the player has
    // closed it.
    if (currProgress == Progress::Opening) return;
    GameDataManager::Instance().ChangeCurrentAdBox(static_cast<AdBox::AdBoxType>(type));
    ShowBoxes();
}

void BoxOpenOverlay::ShowSlotStates() {
    for (int type = 0; type < AdBox::kTypeCount; ++type) {
        const auto box = HeldBox(type);
        // A box has one of two marks, ready or the time bubble, and an empty slot has neither.
        const bool waiting = box && !box->IsOpenable();
        const SceneObject& slot = BoxBtns[type]->Object();
        slot.At(kReadyMark).SetActive(box && !waiting);
        SceneObject& bubble = slot.At(kTimeBubble);
        bubble.SetActive(waiting);
        if (waiting) bubble.GetInChildren<Label>()->text = CountdownText(box->endDate - WallClock::Now());
    }
}

void BoxOpenOverlay::ShowBoardDetails(int boardIndex) {
    // Needs the reward's model in `currentSelectedBoxObject`, so ShowReward stores it before
    // calling this.
    ItemEffector->Rotator = currentSelectedBoxObject;
    ItemEffector->SetBoardRenderer(*currentSelectedBoxObject->GetInChildren<MeshRenderer>());
    ItemEffector->SetLock(false);
    const BoardData& board = *GameDataManager::Instance().GetBoardByID(boardIndex);
    // An ability of 5 reads "+5"; -3 brings its own minus sign and reads "-3".
    AbilityText->text =
        Format(board.GetAbility() >= 0 ? "{0} +{1}" : "{0} {1}", board.AbilityTitle(), board.GetAbility());
}

void BoxOpenOverlay::CloseReward() {
    ShowBoxes();
    RequestAdBreak();
}

void BoxOpenOverlay::ShowBoxes() {
    OKBtnPanel->SetActive(false);
    EffectObj->Object().SetActive(false);
    Kestrow::UI::TotalCoinUIText::Hold(false);  // in case the flash was put away before it cleared
    // Stopped along with the reset below, or OnFrame would go on turning the boxes.
    isModelRotating = false;
    ModelContainer->SetLocalRotation(restRotation);
    // Removes a reward that is still on view and sets the progress anew from the data, which ends
    // an opening.
    CreateCurrentAdBox();
    CreateBoxes();
}
