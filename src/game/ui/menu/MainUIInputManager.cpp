/*
 * Reads the input actions on every frame and turns them into a step back, a tap on a 3D object or
 * a drag of the carousel. The back action comes first and works under any overlay, while taps and
 * drags count only with the carousel up. A tap casts one ray, and the component on the object it
 * hits decides between a stage, a gallery and a rewarded video. The choice of chapter travels
 * through `selectChapterID` in the user data, so it is written before anything that reads it runs.
 */
#include "game/ui/menu/MainUIInputManager.h"

#include "device/Device.h"
#include "device/Shell.h"
#include "engine/host/Application.h"
#include "engine/input/Actions.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/core/Names.h"
#include "game/core/language/Tr.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/sdk/SDKManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/UserData.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/AchievementUIListItem.h"
#include "game/progression/offers/AdBalloonBtn.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/carousel/UIDotIndicator.h"
#include "game/ui/menu/ranking/InfiniteRankOverlay.h"
#include "game/ui/menu/stages/GalleryBtn.h"
#include "game/ui/menu/stages/LevelPlayBtn.h"

namespace Kestrow::UI {

namespace {

constexpr int kEndlessChapterID = 7;
constexpr int kBalloonCoins = 20000;

}  // namespace

void MainUIInputManager::OnFrame() {
    if (Actions::Pressed(ActionNames::kPause)) GoBack();
    if (!MainUITransition::CarouselIsUp()) return;
    // The frame of a release goes to `Tap` alone, and the carousel gets no `InputUpdate` in it.
    if (Actions::Released(ActionNames::kMainAction)) return Tap();

    const float axis = Actions::Axis(ActionNames::kHorizontalAxis);
    const bool touchDown = !Approximately(axis, 0);
    // Called without a touch as well, with false and 0, because that is how the carousel learns
    // that a drag has ended.
    mainUI->InputUpdate(touchDown, touchDown ? axis : 0);
}

void MainUIInputManager::BackButtonDown() {
    if (backBtnJobStack.RunTop()) return;
    // A phone's store asks in its own exit dialog, and a second question beside it would ask twice.
    if (Application::Current().platform == Platform::Android) return SDKManager::Instance().Exit();
    // The number is the place of the pressed button in the list of labels below: 0 is No and 1 is
    // Yes. Reordering the labels means changing this test too.
    const auto quitOnYes = [](int button) {
        if (button == 1) SDKManager::Instance().Exit();
    };
    Device::Get().shell.Alert(Tr("Quit"), Tr("Do you really want to quit the game?"), {Tr("No"), Tr("Yes")},
                              {*this, quitOnYes});
}

void MainUIInputManager::OpenCharacterShop() {
    uiTransition->Switch(MainUITransition::CHARACTER);
}

void MainUIInputManager::OpenGalleryByCurrentChapter() {
    uiTransition->Switch(MainUITransition::GALLERY);
    const GameDataManager& data = GameDataManager::Instance();
    // Cleared after the switch, so `SetGallery`, which runs inside `Switch`, still finds the old
    // value.
    Prefs::SetInt(data.NEW_ARTIFACT(data.userData()->selectChapterID), 0);
}

void MainUIInputManager::GoBack() {
    const int overlay = MainUITransition::CURRENT_OVERLAY;
    // A stage not yet bought shows the same carousel, and a press that changed nothing there would seem lost.
    if (MainUITransition::CarouselIsUp() || !backBtnJobStack.Empty()) return BackButtonDown();
    // The wheel stays up while it turns.
    uiTransition->Switch(overlay == MainUITransition::LUCK_DRAM ? MainUITransition::LUCK_DRAM_CLOSE
                                                                : MainUITransition::MAIN);
}

void MainUIInputManager::Tap() {
    const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
    const RayHit hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit) return;

    SceneObject& tapped = hit.collider->Object();
    if (auto* stage = tapped.Get<LevelPlayBtn>()) {
        // The index that `OpenStage` takes from the dots is that of the tapped stage only when
        // nothing moves, so a tap during a drag, a swipe or an arrow's move is dropped.
        if (mainUI->IsAtRest()) OpenStage(*stage);
    } else if (const auto* stand = tapped.Get<GalleryBtn>()) {
        // `OpenGalleryByCurrentChapter` takes its chapter from here, so this has to come first.
        GameDataManager::Instance().userData()->selectChapterID = stand->chapterID;
        OpenGalleryByCurrentChapter();
    } else if (tapped.Get<AdBalloonBtn>()) {
        WatchBalloonVideo(tapped);
    }
}

void MainUIInputManager::OpenStage(LevelPlayBtn& stage) {
    GameDataManager::Instance().userData()->selectChapterID = stage.chapterID;
    mainUI->SetStage(stage, scrollIndicator->currIdx);
    // This chapter has a ranking in place of the stage card, and leaves before the missions are
    // loaded.
    if (stage.chapterID == kEndlessChapterID) {
        uiTransition->Switch(MainUITransition::INFINITE_RANK);
        RankOverlay->SetRankData();
        return;
    }
    uiTransition->Switch(MainUITransition::STAGE);
    const auto drawMissions = [this] {
        for (auto* row : mainUI->Object().GetAllInChildren<Achievement::AchievementUIListItem>()) row->Init();
    };
    Achievement::AchievementManager::Instance().LoadSelectedAchievementList({*this, drawMissions});
}

void MainUIInputManager::WatchBalloonVideo(SceneObject& balloon) {
    // The coins and the hiding of the balloon belong together: without the game data neither
    // happens, and after a failed video the balloon stays for another try. The balloon is captured
    // by reference, so it must still exist when the video ends.
    const auto pay = [&balloon] {
        Log::Info("The AdKeySkipMission ad was successfully shown.");
        if (!GameDataManager::IsExist()) return;
        GameDataManager::Instance().AddCoin(kBalloonCoins);
        balloon.SetActive(false);
    };
    ShowRewardedVideo(balloon, pay, [] { Log::Error("The AdKeySkipMission ad failed to be shown."); });
}

}  // namespace Kestrow::UI
