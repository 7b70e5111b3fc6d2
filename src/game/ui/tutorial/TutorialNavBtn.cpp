/*
 * Dresses one list entry at creation as complete, current or locked, from the progress that
 * Tutorial reports. A tap hands the chosen index to the tutorial scene through the static
 * TutorialManager::tutorialIndex.
 */
#include "game/ui/tutorial/TutorialNavBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/Names.h"
#include "game/run/flow/LoadingSceneManager.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialManager.h"

void TutorialNavBtn::OnCreate() {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    const Tutorial* tutorial = Tutorial::GetTutorial(tutorialIndex);
    if (!tutorial) {
        Log::Error("Tutorial Index out of length error");
        return;
    }
    // Comparing addresses works because both functions point into the same table. Once all are
    // complete, the last entry is still the current one.
    const bool current = tutorial == &Tutorial::GetCurrentTarget();
    const bool open = current || tutorial->IsComplete();
    // The last entry has no next one to lead to, so its slider is left alone.
    if (tutorial != &Tutorial::GetTutorialArray().back()) ProgressSlider->SetValue(tutorial->IsComplete() ? 1 : 0);
    TutorialIndexText->text = std::to_string(tutorialIndex + 1);
    TutorialIndexText->color = current ? kWhite : kGrey;
    TutorialIndexText->Object().SetActive(open);
    ButtonImg->sprite = current ? UnCompletedSprite : CompletedSprite;
    ButtonImg->color = open ? kWhite : kBlack;
    FingerObject->SetActive(current);
    LockIcon->Object().SetActive(!open);
    // A locked entry gets no handler, so tapping it starts nothing.
    if (open) TutorialBtn->onClick.Add(*this, [this] { StartTutorial(); });
}

void TutorialNavBtn::StartTutorial() const {
    // Must be set before the load, as TutorialManager reads it in OnCreate.
    TutorialManager::tutorialIndex = tutorialIndex;
    Carrowen::Pathwright::LoadingSceneManager::LoadScene(SceneNames::kTutorial);
}
