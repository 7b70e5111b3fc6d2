#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Label;
struct Chapter;

namespace Carrowen::Pathwright {

/// Runs in the loading scene. It outlives the scene that gave it, and so must hold no plain pointer into that.
using LoadCallback = std::function<void()>;

/// Every scene change goes through the loading scene, whose component this is: it shows a progress bar or a chapter's
/// card while the target loads.
class LoadingSceneManager : public Component {
public:
    static inline std::string LoadingScreenSceneName = "LoadingScreen";

    Ref<CanvasGroup> NormalLoadingPanel;
    Ref<Image> LoadingProgressBar;
    Ref<SceneObject> stageTitle;
    float ProgressBarSpeed = 2;      // bars a second
    float ExitFadeDuration = 1;      // seconds
    float LoadCompleteDelay = 0.5f;  // seconds for which the full bar stays
    Ref<CanvasGroup> ChapterLoadingPanel;
    std::vector<Ref<SceneObject>> ChapterObjects;  // a picture for each chapter, in display order
    Ref<Label> ChapterTitle;
    Ref<Label> ChapterStar;
    float ChapterLoadingDelay = 2;  // seconds for which a chapter's card stays

    /// With a chapter, its card is shown in place of the bar.
    static void LoadScene(std::string sceneToLoad, LoadCallback callBack = {},
                          std::shared_ptr<Chapter> loadingChapterData = nullptr);

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowPanels();
    void LoadingSetup();
    Routine LoadAsynchronously();
    void LoadingComplete();

    static inline std::string sceneToLoad;
    static inline LoadCallback loadCompleteCallback;
    static inline std::shared_ptr<Chapter> loadingChapterData;

    float fillTarget = 0;
};

}  // namespace Carrowen::Pathwright

using Carrowen::Pathwright::LoadingSceneManager;
