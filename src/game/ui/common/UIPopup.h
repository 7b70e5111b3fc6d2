#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "game/core/singleton/Singleton.h"

class Animator;
class Button;
class CanvasGroup;
class Label;

/// A scene's modal message box: a text with one or two buttons.
class UIPopup : public Singleton<UIPopup> {
public:
    /// The texts are shown as they are: translate them first.
    struct PopupInfo {
        std::string Text;
        std::string FirstBtnStr;
        Callback<> FirstButtonAction;  // without one the button closes the popup; with one, the action has to
        std::string SecondBtnStr;
        Callback<> SecondButtonAction;  // without one there is no second button; it closes the popup afterwards
    };

    Ref<Button> TopButton;     // the second button
    Ref<Button> BottomButton;  // the first
    Ref<Label> TopText;
    Ref<Label> BottomText;
    Ref<Label> PopupText;
    Ref<Animator> MainAnimator;  // optional; follows the flag "IsPopupShow"

    bool isOn = false;

    /// Takes the place of a request that is still shown.
    void ShowPopup(PopupInfo info);
    /// Closes it and drops its job from the menu's back-button stack.
    virtual void Close();
    /// Closes it and leaves that stack alone.
    void CloseAction();
    /// What the back button does.
    void BackBtnAction();
    void OnWithAnimation();
    void OffWithAnimation();

    void OnCreate() override;

private:
    void SetShown(bool shown);

    Ref<CanvasGroup> CG;
    PopupInfo lastPopupInfo;
};
