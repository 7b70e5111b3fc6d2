#pragma once

#include "engine/base/Callback.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Button;
class Control;
class Label;

/// A hint with a pointing finger over a menu screen. With `InvisibleBtn` it is modal, and a tap on that dismisses it.
/// Without, it points at its `target` and catches no press but on its bubble: the first press anywhere, or a key, from
/// the frame after it showed dismisses it and goes on to what lies below, so that a tap on the target both obeys and
/// dismisses it.
class TutorialPanelConnector : public Component {
public:
    Ref<Button> InvisibleBtn;  // covers the screen; optional
    Ref<Label> textDesc;
    Ref<SceneObject> finger;
    /// What it points at; optional. It waits until that can be tapped, follows it, and goes when it goes.
    Ref<Control> target;
    /// When it shows.
    Signal<> onShown;

    /// Shows the hint after `timer` seconds, and once its target can be tapped; `onClickAction` runs when it is
    /// dismissed.
    void OpenPanel(Callback<> onClickAction, float timer);
    /// From `OpenPanel` until it is dismissed, also while it waits to show.
    bool IsOpen() const { return open; }
    bool IsShowing() const { return open && Object().ActiveSelf(); }
    /// Drops it while it waits to show; one that shows stays.
    void Withdraw();
    /// Lets the finger swipe left, over and over.
    void Movefinger();
    /// Lets the finger tap the way it points, over and over.
    void Pointfinger();

    void ShowBoardSlide() { ShowHint("向左滑动切换滑板"); }
    void ShowUseNewBoard() { ShowHint("点击更换滑板"); }
    void ShowBoardLevelUp() { ShowHint("点击升级滑板"); }
    void ShowBoardLevelUpExplain() { ShowHint("滑板说明"); }
    void GuideToMainPlayerBtn() { ShowHint("点击查看人物"); }
    void ShowCharacterLevelUpExplain() { ShowHint("人物升级说明"); }
    /// Any other hint, by its text's key. It follows the player's language.
    void ShowHint(std::string_view key);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    Routine Appear(float timer);
    void FollowTarget();
    void Dismiss();

    Callback<> dismissed;
    std::string hint;  // the key of the hint's text
    RoutineHandle appearing;
    bool open = false;
    int64_t shownInFrame = -1;
};
