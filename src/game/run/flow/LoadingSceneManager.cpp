/*
 * Changes scenes in two halves joined by static fields: LoadScene runs in the old scene and stores
 * the target, the callback and the chapter, and the loading scene's own component picks them up in
 * OnStart. LoadAsynchronously then loads the target in the background but holds its activation
 * while the bar fills or the chapter's card stays up. Meanwhile OnFrame moves the drawn bar
 * towards fillTarget, which the routine sets. The callback runs before the closing fade, and the
 * target may activate only after it.
 */
#include "game/run/flow/LoadingSceneManager.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/core/math/CwMaths.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/ui/common/LoadingStageTitle.h"
#include "game/ui/run/GUIManager.h"

namespace Carrowen::Pathwright {
namespace {

constexpr float kHeldProgress = 0.9f;  // where a load waits for its activation

/// Where the load cannot start, the player is taken to the menu and not left on the loading screen.
std::shared_ptr<SceneLoad> StartHeldLoad(const std::string& scene) {
    std::shared_ptr<SceneLoad> load;
    try {
        load = Scenes::LoadInBackground(scene);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        load = Scenes::LoadInBackground(SceneNames::kMenu);
    }
    // Held from the start, so that a quick load cannot replace this scene before the bar or card
    // and the closing fade have had their time.
    load->allowActivation = false;
    return load;
}

}  // namespace

void LoadingSceneManager::LoadScene(std::string scene, LoadCallback callBack, std::shared_ptr<Chapter> chapter) {
    Log::Info("加载关卡，关卡名称为:" + scene);
    sceneToLoad = std::move(scene);
    loadCompleteCallback = std::move(callBack);
    loadingChapterData = std::move(chapter);
    // The loading scene fades the music out over its own length, so that the target's music follows without a gap.
    if (LoadingScreenSceneName.empty()) return SoundManager::Instance().StopBackground();
    Scenes::Load(LoadingScreenSceneName);
}

void LoadingSceneManager::OnStart() {
    if (!sceneToLoad.empty()) StartRoutine(LoadAsynchronously());
    ShowPanels();
    // With the default values the bar needs 1 / 2 + 0.5 = 1 s and a card 2 s; with the exit fade
    // of 1 s the music fades over 2 s or 3 s.
    const float shown = loadingChapterData ? ChapterLoadingDelay : 1 / ProgressBarSpeed + LoadCompleteDelay;
    SoundManager::Instance().FadeOutBackground(shown + ExitFadeDuration);
}

void LoadingSceneManager::OnFrame() {
    float& fill = LoadingProgressBar->fillAmount;
    // Limits the step by time: at 2 bars a second, a frame of 0.02 s moves the bar by 0.04 at
    // most, however far the load has jumped.
    fill = Clamp01(CwMaths::Approach(fill, fillTarget, ProgressBarSpeed * Time::Delta()));
}

void LoadingSceneManager::ShowPanels() {
    const Chapter* chapter = loadingChapterData.get();
    NormalLoadingPanel->Object().SetActive(!chapter);
    ChapterLoadingPanel->alpha = chapter ? 1 : 0;
    stageTitle->SetActive(chapter);
    for (int i = 0; i < std::ssize(ChapterObjects); ++i) {
        ChapterObjects[i]->SetActive(chapter && i == chapter->MySortingOrder());
    }
    if (!chapter) return;
    stageTitle->Require<LoadingStageTitle>().Init();
    ChapterTitle->text = Tr(Kestrow::GameDataManager::replaceName(chapter->chapterName));
    ChapterStar->text = LoadingStageTitle::DifficultyMarks(chapter->difficulty);
}

void LoadingSceneManager::LoadingSetup() {
    if (GUIManager* gui = GUIManager::Existing()) {
        gui->Fader->Object().SetActive(true);
        gui->Fader->color = kBlack;
        gui->FaderOn(false, ExitFadeDuration);
    }
    LoadingProgressBar->fillAmount = 0;
}

Routine LoadingSceneManager::LoadAsynchronously() {
    LoadingSetup();
    const std::shared_ptr<SceneLoad> load = StartHeldLoad(sceneToLoad);
    if (loadingChapterData) {
        // The card's time is fixed and does not look at the progress; a load slower than that is
        // merely no longer held.
        co_await Seconds(ChapterLoadingDelay);
    } else {
        // Progress goes no further than this while activation is held, so waiting for 1 here would
        // never end.
        while (load->progress < kHeldProgress) {
            Log::Info(Format("progress => {0}", load->progress));
            fillTarget = load->progress;
            co_await NextFrame{};
        }
        fillTarget = 1;
        while (LoadingProgressBar->fillAmount < 1) co_await NextFrame{};
        co_await Seconds(LoadCompleteDelay);
    }
    LoadingComplete();
    if (GUIManager* gui = GUIManager::Existing()) gui->FaderOn(true, ExitFadeDuration);
    co_await Seconds(ExitFadeDuration);
    load->allowActivation = true;
}

void LoadingSceneManager::LoadingComplete() {
    // Emptied before the call, so that a callback which itself calls LoadScene can store a new one
    // without having it cleared afterwards.
    if (const LoadCallback callback = std::exchange(loadCompleteCallback, nullptr)) Log::Guarded(callback);
}

}  // namespace Carrowen::Pathwright
