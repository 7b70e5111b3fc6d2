#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/math/Easing.h"
#include "engine/render/Camera.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/carousel/ScrollRectTransform.h"
#include "game/ui/menu/carousel/UIDotIndicator.h"
#include "game/ui/menu/stages/StageObject.h"
#include "game/ui/menu/unlocking/StageLockContainer.h"

namespace {

constexpr float kOnTheSpot = 1e-4f;  // of the way between two stages

void SetLocal(SceneObject& object, int axis, float value) {
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
}

}  // namespace

void MainUIController::ChangeState(TouchState& newState) {
    focusMove.Stop();
    if (currState) currState->StateEnd();
    newState.StateBegin();
    currState = &newState;
}

void MainUIController::InputUpdate(bool isTouchDown, float input) {
    if (!focusMove.Running()) currState->StateUpdate(isTouchDown, input);
    prevDelta = input;
}

void MainUIController::SetIndex(int index) {
    ChangeState(IDLE);
    TitleTextContainer->SetIndex(index);
    DotIndicator->SetIndex(index);
    LockContainer->SetIndex(index);
    SettleOn(index);
    CheckCurrentStage();
}

void MainUIController::UpdateScroll(float deltaZ) {
    currScrollPoint = std::clamp(currScrollPoint - spawnSpaceZ * deltaZ * ScrollCorrectVal, 0.0f, scrollLength);
    const float place = currScrollPoint / spawnSpaceZ;
    currentStageIdx = static_cast<int>(place);

    const int lower = std::min(currentStageIdx, static_cast<int>(StageObjects.size()) - 2);
    const bool right = deltaZ <= 0;
    const int next = right ? lower + 1 : lower;
    const float offset = right ? place - lower : lower + 1 - place;
    ShowBetween(next, right ? lower : lower + 1, offset);
    if (offset >= TitleSnapOffset) SnapTitleAndIndicator(next, right);
}

void MainUIController::SetSnapValue(int currIdx, int targetIdx, float offset, bool moveToRight) {
    if (Approximately(offset, 1)) {
        SettleOn(targetIdx);
        return CheckCurrentStage();
    }
    currScrollPoint = spawnSpaceZ * (currIdx + (moveToRight ? offset : -offset));
    currentStageIdx = static_cast<int>(currScrollPoint / spawnSpaceZ);
    ShowBetween(targetIdx, currIdx, offset);
    if (offset >= TitleSnapOffset) SnapTitleAndIndicator(targetIdx, moveToRight);
}

void MainUIController::SettleOnNearest() {
    SettleOn(static_cast<int>(std::lround(currScrollPoint / spawnSpaceZ)));
    CheckCurrentStage();
}

void MainUIController::SnapTitleAndIndicator(int targetIdx, bool isRight) {
    LockContainer->SnapTo(targetIdx, isRight);
    TitleTextContainer->SnapTo(targetIdx, isRight);
    DotIndicator->MoveIndicator(targetIdx, isRight);
    SelectLevel(targetIdx);
}

float MainUIController::GetScrollOffset(bool toRight) const {
    const float share = Repeat(currScrollPoint / spawnSpaceZ, 1);
    return toRight ? share : 1 - share;
}

bool MainUIController::IsScrollSnapped(bool toRight) const {
    return GetScrollOffset(toRight) < kOnTheSpot || currScrollPoint <= 0 || currScrollPoint >= scrollLength;
}

int MainUIController::GetSwipeStartIdx(bool toRight) const {
    return static_cast<int>(currScrollPoint / spawnSpaceZ) + (toRight ? 0 : 1);
}

void MainUIController::FocusRight() {
    if (IsAtRest() && currentStageIdx + 1 < std::ssize(StageObjects)) FocusStage(currentStageIdx + 1);
}

void MainUIController::FocusLeft() {
    if (IsAtRest() && currentStageIdx > 0) FocusStage(currentStageIdx - 1);
}

void MainUIController::SwitchPosition() {
    SceneObject &first = Model(0), &last = Model(static_cast<int>(serverChapterList.size()) - 1);
    const Vec3 position = first.Position();
    first.SetPosition(last.Position());
    last.SetPosition(position);
}

void MainUIController::MoveStageBack(int upIndex, int downIndex) {
    if (Time::Now() - timer < 1) return;
    timer = Time::Now();
    Model(stageIndexs.front()).SetLocalPosition(Model(stageIndexs.back()).LocalPosition() + kForward * spawnSpaceZ);
    Log::Info(Format("start:{0},end:{1}", stageIndexs.front(), stageIndexs.back()));
    std::ranges::rotate(stageIndexs, stageIndexs.begin() + 1);
}

void MainUIController::FocusStage(int target) {
    focusMove = StartRoutine(RunFocusMove(currentStageIdx, target));
}

Routine MainUIController::RunFocusMove(int from, int target) {
    for (float elapsed = 0; elapsed < std::max(moveTime, colorTime); elapsed += Time::Delta()) {
        const float offset = Eased(Easing::OutCubic, elapsed / moveTime);
        ShowBetween(target, from, offset);
        UpdateSkybox(target, from, elapsed / colorTime);
        UpdateFogColor(target, from, elapsed / colorTime);
        if (offset >= TitleSnapOffset) SnapTitleAndIndicator(target, target > from);
        co_await NextFrame{};
    }
    SettleOn(target);
    if (MainUITransition::CarouselIsUp()) CheckCurrentStage();
}

void MainUIController::SettleOn(int index) {
    const int neighbour = index == 0 ? 1 : index - 1;
    const bool right = index > currentStageIdx;
    currentStageIdx = index;
    currScrollPoint = spawnSpaceZ * index;
    ShowBetween(index, neighbour, 1);
    SnapTitleAndIndicator(index, right);
}

void MainUIController::ShowBetween(int up, int down, float offset) {
    const bool right = up > down;
    MoveContainer(down, offset, right);
    UpandDown(Model(up), Model(down), offset);
    Twist(Model(up), Model(down), offset, right);
    UpdateSkybox(up, down, offset);
    UpdateFogColor(up, down, offset);
    // The others are out of sight.
    for (int i = 0; i < std::ssize(StageObjects); ++i) Model(i).SetActive(i == up || (i == down && offset < 1));
}

void MainUIController::MoveContainer(int downidx, float offset, bool moveToRight) {
    SetLocal(*spawnContainer, 2, -spawnSpaceZ * (downidx + (moveToRight ? offset : -offset)));
}

void MainUIController::UpandDown(SceneObject& up, SceneObject& down, float offset) const {
    SetLocal(up, 1, Lerp(baseY, baseY + risingY, offset));
    SetLocal(down, 1, Lerp(baseY + risingY, baseY, offset));
}

void MainUIController::Twist(SceneObject& up, SceneObject& down, float offset, bool isRightFocus) const {
    const float away = isRightFocus ? twistY : -twistY;
    up.SetLocalEuler({0, Lerp(-away, 0, offset), 0});
    down.SetLocalEuler({0, Lerp(0, away, offset), 0});
}

void MainUIController::UpdateSkybox(int nextIdx, int prevIdx, float offset) {
    const auto &from = AssetOf(prevIdx).backGradient.keys, &to = AssetOf(nextIdx).backGradient.keys;
    BackImage->sky->SetColor("_TopColor", Lerp(from.at(0).color, to.at(0).color, offset));
    BackImage->sky->SetColor("_BottomColor", Lerp(from.at(1).color, to.at(1).color, offset));
}

void MainUIController::UpdateFogColor(int nextIdx, int prevIdx, float offset) {
    static const PropertyId kFogColor = "_FogColor";
    const Color color = Lerp(AssetOf(prevIdx).fogColor, AssetOf(nextIdx).fogColor, offset);
    for (const MaterialPtr& material : fogMaterials) material->SetColor(kFogColor, color);
}
