/*
 * Holds the opening until its animation has played through once, then resets the tutorial index
 * and requests the tutorial scene; clearing the waiting flag keeps later frames from requesting it
 * again.
 */
#include "game/data/OpeningController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/core/sdk/SDKManager.h"
#include "game/run/flow/LoadingSceneManager.h"
#include "game/ui/tutorial/TutorialManager.h"

void OpeningController::OnStart() {
    anim = Object().Require<Animator>();
    isWaiting = true;
    SDKManager::Instance().ShowBanner("0");
}

void OpeningController::OnFrame() {
    if (!isWaiting || anim->NormalizedTime() < 1) return;
    TutorialManager::tutorialIndex = 0;
    Carrowen::Pathwright::LoadingSceneManager::LoadScene(SceneNames::kTutorial);
    isWaiting = false;
}
