/*
 * Runs one message box that is reused for each request. `ShowPopup` stores the request, shows the
 * box and rebinds both buttons; closing hides it, unbinds them and clears the texts. Where the
 * menu's input manager exists, the box also registers a job for the back button.
 */
#include "game/ui/common/UIPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/ui/menu/MainUIInputManager.h"

using Kestrow::UI::MainUIInputManager;

void UIPopup::OnCreate() {
    Singleton::OnCreate();
    CG = Object().Require<CanvasGroup>();
    CG->alpha = 0;
    CG->blocksInput = false;
    isOn = false;
}

void UIPopup::ShowPopup(PopupInfo info) {
    if (MainUIInputManager::IsExist()) MainUIInputManager::backBtnJobStack.Push(*this, [this] { BackBtnAction(); });
    lastPopupInfo = std::move(info);
    OnWithAnimation();
    PopupText->text = lastPopupInfo.Text;
    BottomText->text = lastPopupInfo.FirstBtnStr;
    TopText->text = lastPopupInfo.SecondBtnStr;

    const Callback<> close{*this, [this] { Close(); }};
    // References into the stored request, so it has to be stored before this point.
    const Callback<>& first = lastPopupInfo.FirstButtonAction;
    const Callback<>& second = lastPopupInfo.SecondButtonAction;
    // A request may replace one that is still shown, whose actions would otherwise remain bound.
    BottomButton->onClick.Remove(*this);
    BottomButton->onClick.Add(*this, first ? first : close);
    TopButton->Object().SetActive(static_cast<bool>(second));
    TopButton->onClick.Remove(*this);
    TopButton->onClick.Add(*this, second);
    // Added after the action, so that the popup closes once the action has been called.
    TopButton->onClick.Add(*this, close);
}

void UIPopup::Close() {
    MainUIInputManager::backBtnJobStack.Remove(*this);
    CloseAction();
}

void UIPopup::CloseAction() {
    OffWithAnimation();
    TopButton->onClick.Remove(*this);
    BottomButton->onClick.Remove(*this);
    for (const Ref<Label>& label : {TopText, BottomText, PopupText}) label->text.clear();
}

void UIPopup::BackBtnAction() {
    // A copy, because the action may open this popup again and so overwrite the stored request
    // while it is running.
    const Callback<> first = lastPopupInfo.FirstButtonAction;
    // Closing comes first, so a popup opened by the action is not closed again here.
    Close();
    first();
}

void UIPopup::OnWithAnimation() {
    SetShown(true);
}

void UIPopup::OffWithAnimation() {
    SetShown(false);
}

void UIPopup::SetShown(bool shown) {
    // With an animator the fade is left to its flag, and the alpha is not set here; input blocking
    // switches at once either way.
    if (MainAnimator) {
        MainAnimator->SetBool("IsPopupShow", shown);
    } else {
        CG->alpha = shown ? 1 : 0;
    }
    isOn = shown;
    CG->blocksInput = shown;
}
