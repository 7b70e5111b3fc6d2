#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "game/ui/menu/carousel/StageStrip.h"

class MainUIController;
class MainUITransition;
class Control;
class UIPopup;
class UiRect;

/// The strip of the stages' buttons, and the purchase of a chapter. A slot shows a lock while its level is locked;
/// then the price and the free-play video until its chapter is bought; then the play button.
/// It needs its lists before it is created.
class StageLockContainer : public StageStrip {
public:
    Ref<::MainUIController> MainUIController;
    Ref<::MainUITransition> MainUITransition;
    Ref<UIPopup> PopupObject;
    Template PlayBtnPrefab;
    Template CompletePrevChapterPrefab;
    Template UnlockPrefab;    // with a `StageUnlockButton`
    Template FreePlayPrefab;  // with a `FreePlayAdButton`
    // The anchored positions in a slot. The play button and the lock lie `kPlayBtnRise` above their point.
    Ref<UiRect> PlayBtnPoint, UnlockPoint, FreePlayPoint;
    static constexpr float kPlayBtnRise = 110;

    void SetChapterInfo(std::vector<std::shared_ptr<Chapter>> chapters) { chapterList = std::move(chapters); }
    void SetChapterLevelInfo(std::vector<std::shared_ptr<ChapterLevel>> levels) { chapterLevels = std::move(levels); }
    /// Binds slot `id` to its own stage, and shows what that stage offers now.
    void InitChapterPlayBtns(std::shared_ptr<Chapter> chapter, int id);

    void ShowUnlockPopup(std::shared_ptr<Chapter> chapter, int uiOrder);
    void TryPurchaseChapter(std::shared_ptr<Chapter> chapter, int uiOrder);
    void ShowFailedPopup(const Chapter* chapter, const std::string& text);
    void UnlockAction(std::shared_ptr<Chapter> chapter, int uiOrder);
    /// The play button of that stage, or null before the slots are built.
    Control* PlayButton(int index) const;

    void OnCreate() override;

private:
    void AddStage(int index);
    void Inform(std::string text);

    // By stage index.
    std::vector<Ref<SceneObject>> PlayBtns, CompletePrevChapterImages, UnlockObjs, FreePlayObjs;
};
