#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// A hint with a pointing finger over a menu screen, which a tap anywhere dismisses.
class TutorialPanelConnector : public Component {
public:
    Ref<Button> InvisibleBtn;  // covers the screen
    Ref<Label> textDesc;
    Ref<SceneObject> finger;

    /// Shows the hint after `timer` seconds; `onClickAction` runs when it is dismissed.
    void OpenPanel(Callback<> onClickAction, float timer);
    /// Lets the finger swipe left, over and over.
    void Movefinger();

    void ShowBoardSlide() { ShowHint("向左滑动切换滑板"); }
    void ShowUseNewBoard() { ShowHint("点击更换滑板"); }
    void ShowBoardLevelUp() { ShowHint("点击升级滑板"); }
    void ShowBoardLevelUpExplain() { ShowHint("滑板说明"); }
    void GuideToMainPlayerBtn() { ShowHint("点击查看人物"); }
    void ShowCharacterLevelUpExplain() { ShowHint("人物升级说明"); }

private:
    void ShowHint(std::string_view key);
};
