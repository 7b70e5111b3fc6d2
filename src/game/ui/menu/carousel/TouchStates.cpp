#include "game/ui/menu/carousel/TouchStates.h"

#include "engine/base/Time.h"
#include "game/core/audio/SoundManager.h"
#include "game/ui/menu/MainUIController.h"

void IdleState::StateBegin() {
    controller.SetInteractiveUIButtons(true);
}

void IdleState::StateUpdate(bool isTouchDown, float axisDelta) {
    if (!isTouchDown) return;
    controller.UpdateScroll(axisDelta);
    controller.ChangeState(controller.MANUAL);
}

void ManualScrollState::StateBegin() {
    controller.SetInteractiveUIButtons(false);
}

void ManualScrollState::StateUpdate(bool isTouchDown, float axisDelta) {
    if (isTouchDown) return controller.UpdateScroll(controller.GetScrollDelta(axisDelta));
    if (!controller.IsScrollSnapped(controller.IsSwipeToRightFromPrev()))
        return controller.ChangeState(controller.SWIPE);
    controller.SettleOnNearest();
    controller.ChangeState(controller.IDLE);
}

void AutoSwipeState::StateBegin() {
    bool right = controller.IsSwipeToRightFromPrev();
    if (controller.GetScrollOffset(right) <= revertOffsetLimit) right = !right;
    Start(controller.GetSwipeStartIdx(right), right, controller.GetScrollOffset(right));
}

void AutoSwipeState::StateUpdate(bool isTouchDown, float axisDelta) {
    constexpr float kAsGoodAsThere = 0.99f;
    const bool underWay = elapsedTime < controller.SwipeTime && scrollStartOffSet < kAsGoodAsThere;
    scrollStartOffSet = underWay ? Lerp(scrollStartOffSet, 1, elapsedTime / controller.SwipeTime) : 1;
    controller.SetSnapValue(startIdx, targetIdx, scrollStartOffSet, moveToRight);
    elapsedTime += Time::Delta();
    if (!underWay) controller.ChangeState(controller.IDLE);
}

void AutoSwipeState::Start(int from, bool right, float offset) {
    moveToRight = right;
    scrollStartOffSet = offset;
    startIdx = from;
    targetIdx = MainUIController::GetSwipeTargetIdx(right, from);
    elapsedTime = 0;
    PlaySound(&SoundManager::ChapterScroll, controller.Object().Position());
}
