/*
 * Runs the revive offer, whose countdown starts over each time the object is enabled. The clock
 * and the count button both go through TakeSecond, which ends the run at zero. The video button
 * leads through OnVideoPressed to OnVideoResult, which either revives the rider and resumes the
 * game or ends the run.
 */
#include "game/ui/results/WaitForReviveUIManager.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/platform/EventLogManager.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/run/GUIManager.h"

namespace Kestrow::UI {

using namespace Carrowen::Pathwright;

namespace {

constexpr int kVideoTries = 3;

}  // namespace

void WaitForReviveUIManager::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    // MaxCountSecond is itself counted down, so the authored value is kept here to restore it and
    // to scale the ring.
    fullCount = MaxCountSecond;
    CountBtn->onClick.Add(*this, [this] { TakeSecond(); });
    ReviveByAdBtn->onClick.Add(*this, [this] { OnVideoPressed(); });
}

void WaitForReviveUIManager::OnEnable() {
    DataManager::SaveChapterData();
    DataManager::SaveChapterLevel();
    ReviveByJewelBtn->Object().SetActive(false);
    videoPresses = 0;
    MaxCountSecond = fullCount;  // each offer counts down in full
    StartRoutine(Count());
}

// The game is suspended while a video plays, and the count with it.
Routine WaitForReviveUIManager::Count() {
    for (float passed = 0;; passed += Time::Delta()) {
        if (passed >= 1) {
            // Subtracting one keeps the remainder, so the count does not drift with the frame
            // rate. From 5 seconds, a frame that brings passed to 1.02 leaves 4 on the label and
            // fills the ring to (4 - 0.02) / 5, about 0.8.
            passed -= 1;
            TakeSecond();
        }
        ContinueText->text = Format("{0}", MaxCountSecond);
        ContinueInnerCircle->fillAmount = Clamp01((MaxCountSecond - passed) / fullCount);
        co_await NextFrame{};
    }
}

void WaitForReviveUIManager::TakeSecond() {
    MaxCountSecond -= 1;
    if (MaxCountSecond <= 0) LevelManager::Instance().SetGameOver();
}

void WaitForReviveUIManager::OnVideoPressed() {
    // The count is compared before it is raised, so presses one to three ask for a video and a
    // fourth ends the run.
    if (videoPresses++ >= kVideoTries) {
        LevelManager::Instance().SetGameOver();
        return;
    }
    ShowRewardedVideo(
        *this, [this] { OnVideoResult(true); }, [this] { OnVideoResult(false); });
}

void WaitForReviveUIManager::OnVideoResult(bool paid) {
    if (!Running()) return;  // the run ended before the answer came
    LevelManager& level = LevelManager::Instance();
    if (!paid) {
        level.SetGameOver();
        return;
    }
    // This takes the GUI out of WAIT_REVIVE, a state in which SetPause does nothing. UnPause comes
    // last, once the rider is revived and the camera is back on them.
    GUIManager::Instance().SetInGameScreen();
    level.ReviveByAds();
    EventLogManager::SendEventLog(Format("revive_{0}", dataManager->userData()->GetSelectedChapter()->chapterName),
                                  "by_ads", std::to_string(dataManager->GetDistance()));
    CameraBehavior::Instance().SetCameraPositionToPlayer();
    GameManager::Instance().UnPause();
}

}  // namespace Kestrow::UI
