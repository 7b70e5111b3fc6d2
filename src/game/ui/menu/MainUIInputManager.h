#pragma once

#include "game/core/singleton/Singleton.h"
#include "game/ui/menu/input/BackJobStack.h"

class InfiniteRankOverlay;
class MainUIController;
class MainUITransition;
class UIDotIndicator;

namespace Kestrow::UI {

class LevelPlayBtn;

/// The main menu's input: taps on the 3D stages, drags of the carousel, and the back button.
class MainUIInputManager : public Singleton<MainUIInputManager> {
public:
    /// Whatever opens a modal element pushes the job that closes it; the back button runs the top one.
    static inline BackJobStack backBtnJobStack;

    Ref<MainUIController> mainUI;
    Ref<MainUITransition> uiTransition;
    Ref<UIDotIndicator> scrollIndicator;
    Ref<InfiniteRankOverlay> RankOverlay;

    /// Closes the topmost modal element; without one, offers to quit.
    void BackButtonDown();
    void OpenCharacterShop();
    void OpenGalleryByCurrentChapter();

    void OnFrame() override;

private:
    void GoBack();
    void Tap();
    void OpenStage(LevelPlayBtn& stage);
    void WatchBalloonVideo(SceneObject& balloon);
};

}  // namespace Kestrow::UI
