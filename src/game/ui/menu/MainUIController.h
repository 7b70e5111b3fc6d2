#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/singleton/Singleton.h"
#include "game/ui/menu/carousel/TouchStates.h"
#include "game/ui/menu/stages/UIStageAsset.h"

class Button;
class Camera;
class Label;
class LevelPanel;
class MainUITransition;
class ScrollRectTransform;
class SkateboardDraw;
class StageLockContainer;
class StageObject;
class UIDotIndicator;
struct Chapter;
struct ChapterLevel;
namespace Kestrow::UI {
class LevelPlayBtn;
}

/// The main menu, with its carousel of stages: one model for each level, in a row along the container's z. The title
/// strip, the lock layer and the page dots follow it. "Right" is towards the higher stage indexes.
/// Its scrolling is defined in carousel/CarouselScrolling.cpp; `MenuOffers` and `LevelPanel` stand beside it.
class MainUIController : public Singleton<MainUIController> {
public:
    UIStageAsset stageAsset;
    Ref<SceneObject> spawnContainer;
    Ref<SceneObject> spawnOrigin;   // its local position is stage 0's, out of focus
    float spawnSpaceZ = 10;         // metres between two stages
    float risingY = 8;              // metres by which the stage in focus is lifted
    float twistY = 90;              // degrees by which a stage out of focus is turned away
    Ref<Camera> BackImage;          // its sky is the background
    float ScrollCorrectVal = 1.7f;  // stages for each unit of the drag's axis
    float SwipeTime = 0.8f;         // seconds, at most
    float TitleSnapOffset = 0.7f;   // the share of the way from which the strips go along
    float moveTime = 1;             // seconds of a move by an arrow
    float colorTime = 1;            // and of its change of colour

    Ref<ScrollRectTransform> TitleTextContainer;
    Ref<StageLockContainer> LockContainer;
    Ref<UIDotIndicator> DotIndicator;
    Ref<LevelPanel> levelPanel;
    Ref<SceneObject> GalleryUI;
    Ref<SceneObject> GalleryImageParent;
    Ref<Label> stageBestScore;
    Ref<Button> ShowLeaderBoardBtn;  // optional
    Ref<Button> BoardShopBtn, CharacterShopBtn, SettingBtn;

    // Panels that the others reach through the menu.
    Ref<SkateboardDraw> skateboardDraw;
    Ref<SceneObject> taskSystem;
    Ref<SceneObject> multipleCoinLuckDraw;

    std::vector<Ref<StageObject>> StageObjects;  // by stage index
    int currentStageIdx = -1;                    // in focus; the lower of the two while it moves

    // Stages

    /// Remembers the stage that was tapped, for the stage card.
    void SetStage(Kestrow::UI::LevelPlayBtn& stage, int idx);
    /// The index of the stage last tapped.
    int TappedStage() const { return selectedStageIdx; }
    /// Whether that stage's level is unlocked and its chapter bought.
    bool IsPlayable(int idx) const;
    /// Starts the stage last tapped, if it is playable.
    void PlayStage();
    /// Starts stage `uiOrder`, unless its level is locked.
    void PlayStage(const Chapter& chapter, int uiOrder, bool isPurchasedChapter);
    /// Of colour set `colorIdx` of the tapped stage's chapter.
    Color GetStageColor(int colorIdx) const;
    void UnlockIndicatorItem(int index);
    void SetGallery();
    void BackToMain();
    void RefreshChapterNavigation();

    // Moving the carousel

    /// `input` is the drag since the touch began.
    void InputUpdate(bool isTouchDown, float input);
    /// Jumps.
    void SetIndex(int index);
    void FocusRight();
    void FocusLeft();
    void ForceToInfiniteStage() { ChangeState(FORCE_SWIPE); }
    bool IsAtRest() const { return currState == &IDLE && !focusMove.Running(); }
    /// Picks the overlay for the stage in focus.
    void CheckCurrentStage();
    /// Swaps the places of the first model and of the last chapter's first.
    void SwitchPosition();
    /// Puts the foremost model behind the last, at most once a second.
    void MoveStageBack(int upIndex, int downIndex);

    // For the touch states

    IdleState IDLE{*this};
    ManualScrollState MANUAL{*this};
    AutoSwipeState SWIPE{*this};
    ForceSwipeState FORCE_SWIPE{*this};

    void ChangeState(TouchState& newState);
    void SetInteractiveUIButtons(bool isInteractive);
    /// One frame of a drag.
    void UpdateScroll(float deltaZ);
    /// One frame of a swipe; at an `offset` of 1 it has arrived.
    void SetSnapValue(int currIdx, int targetIdx, float offset, bool moveToRight);
    /// Comes to rest on the nearest stage.
    void SettleOnNearest();
    void SnapTitleAndIndicator(int targetIdx, bool isRight);
    /// The share of the way to the next stage in that direction that lies behind.
    float GetScrollOffset(bool toRight) const;
    bool IsScrollSnapped(bool toRight) const;
    bool IsSwipeToRightFromPrev() const { return prevDelta < 0; }
    int GetSwipeStartIdx(bool toRight) const;
    static int GetSwipeTargetIdx(bool toRight, int startIdx) { return toRight ? startIdx + 1 : startIdx - 1; }
    float GetScrollDelta(float axisDelta) const { return axisDelta - prevDelta; }

    MainUIController() = default;
    MainUIController(const MainUIController&) = delete;
    void OnCreate() override;
    void OnStart() override;

private:
    void CountStars();
    void CreateModel(int index);
    const Chapter& ChapterOf(int index) const;
    const UIStageAsset::UIStage& AssetOf(int index) const;
    SceneObject& Model(int index) const;

    void FocusStage(int target);
    Routine RunFocusMove(int from, int target);
    void SettleOn(int index);
    /// `offset` is the share of the way from stage `down` to its neighbour `up`.
    void ShowBetween(int up, int down, float offset);
    void MoveContainer(int downidx, float offset, bool moveToRight);
    void UpandDown(SceneObject& up, SceneObject& down, float offset) const;
    void Twist(SceneObject& up, SceneObject& down, float offset, bool isRightFocus) const;
    void UpdateSkybox(int nextIdx, int prevIdx, float offset);
    void UpdateFogColor(int nextIdx, int prevIdx, float offset);
    void SelectLevel(int index) const;

    Ref<MainUITransition> uiTransition;
    std::vector<std::shared_ptr<Chapter>> serverChapterList;
    std::vector<std::shared_ptr<ChapterLevel>> chapterLevels;
    std::vector<int> stageIndexs;  // in the order of their places
    std::vector<MaterialPtr> fogMaterials;
    float baseY = 0;
    float scrollLength = 0;     // metres
    float currScrollPoint = 0;  // from 0 to `scrollLength`
    float prevDelta = 0;        // the drag's axis in the frame before
    TouchState* currState = nullptr;
    RoutineHandle focusMove;
    Ref<Kestrow::UI::LevelPlayBtn> currentStage;
    int selectedStageIdx = 0;
    float timer = 0;  // game time of the last `MoveStageBack`
};
