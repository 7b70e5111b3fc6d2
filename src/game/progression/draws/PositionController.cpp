/*
 * Moves a column of icons upwards each frame and brings it to rest on the board that
 * SkateboardDraw has drawn. The start signal clears the state, and the ready signal lets
 * ChooseTarget put the won picture on an icon further down the column. StopAtTarget halts the reel
 * when that icon arrives; ReturnZero then centres it and reports back.
 */
#include "game/progression/draws/PositionController.h"

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/audio/SoundManager.h"
#include "game/progression/draws/SkateboardDraw.h"

void PositionController::OnCreate() {
    skateboardDraw->starDrawDele.Add(*this, [this] { startDraw(); });
    skateboardDraw->readyDrawDele.Add(*this, [this] { readyDraw(); });
}

void PositionController::OnFrame() {
    skateboardDraw->CloseOnError([this] {
        if (isReady) ChooseTarget();
        if (isStop) StopAtTarget();
        Raise(speed);
        Wrap();
    });
}

void PositionController::Shuffle(const std::vector<Sprite>& pictures) {
    for (int icon = 0; icon < kIconCount; ++icon) Object().Child(icon).Require<Image>().sprite = Random::Pick(pictures);
}

void PositionController::startDraw() {
    StopRoutines();
    isStop = isReady = false;
}

float PositionController::HeightOf(int icon) const {
    return Object().Child(icon).LocalPosition().y;
}

void PositionController::ChooseTarget() {
    for (int icon = 0; icon < kIconCount; ++icon) {
        // If no icon is inside this band, isReady stays set and the next frame tries again.
        if (HeightOf(icon) <= 0 || HeightOf(icon) >= 100) continue;
        // Higher indices follow from below, so with index 6, icon 7 in the window makes icon 3 the
        // target, 1620 units further down.
        currentBoardIndex = (icon + index) % kIconCount;
        Log::Info(Format("currentBoardIndex    {0}", currentBoardIndex));
        Object().Child(currentBoardIndex).Require<Image>().sprite = skateboardDraw->rewardImage;
        isStop = true;
        isReady = false;
        slowing = StartRoutine(SlowDown());
        return;
    }
}

void PositionController::StopAtTarget() {
    if (HeightOf(currentBoardIndex) < 20 || HeightOf(currentBoardIndex) > 100) return;
    // Otherwise SlowDown would lift the speed from 0 back to 2 after its wait.
    slowing.Stop();
    speed = 0;
    isStop = false;
    PlaySound(&SoundManager::Gold);
    StartRoutine(ReturnZero());
}

void PositionController::Raise(float units) {
    if (units == 0) return;
    for (SceneObject* icon : Object().Children()) icon->SetLocalPosition(icon->LocalPosition() + kUp * units);
}

void PositionController::Wrap() {
    constexpr float kTop = 200;
    if (HeightOf(indexResetPos) <= kTop) return;
    // With icon 0 on top, the lowest is icon 9; icon 0 goes 270 units below it, and icon 1 becomes
    // the topmost.
    const SceneObject& lowest = Object().Child((indexResetPos + kIconCount - 1) % kIconCount);
    Object().Child(indexResetPos).SetLocalPosition(lowest.LocalPosition() - kUp * kIconSpacing);
    indexResetPos = (indexResetPos + 1) % kIconCount;
}

Routine PositionController::SlowDown() {
    constexpr float kLeastSpeed = 2;
    while (speed > 0) {
        co_await Seconds(0.1f);
        // Never below 2, so that the target still arrives; the loop ends when StopAtTarget stops
        // it.
        speed = std::max(speed - 0.2f, kLeastSpeed);
    }
}

Routine PositionController::ReturnZero() {
    constexpr float kFrames = 50;
    int nearest = 0;
    for (int icon = 1; icon < kIconCount; ++icon) {
        if (std::abs(HeightOf(icon)) < std::abs(HeightOf(nearest))) nearest = icon;
    }
    const float overshoot = HeightOf(nearest);
    while (std::abs(HeightOf(nearest)) > 0.5f) {
        co_await NextFrame{};
        // An overshoot of 60 goes back by 1.2 units a frame, in about 50 frames.
        Raise(-overshoot / kFrames);
    }
    skateboardDraw->SkateboardAward();
}
