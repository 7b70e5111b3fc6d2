/*
 * Translates the progress of a box into animator triggers and reports the end of its opening.
 * PlayOpeningAnim stores a callback, and the animation's own message later runs it.
 */
#include "game/progression/boxes/AdboxContainer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

void AdboxContainer::DisableFX() {
    for (SceneObject* effect : FXObjects) effect->SetActive(false);
}

void AdboxContainer::SetTrigger(ADBoxDisplay::Progress progress) {
    auto& animator = Object().Require<Animator>();
    // The other progress values set no trigger; the opening has its own method because it needs a
    // callback.
    if (progress == ADBoxDisplay::Progress::Completed) animator.SetTrigger(kComplete);
    if (progress == ADBoxDisplay::Progress::Progressing) animator.SetTrigger(kWaiting);
}

void AdboxContainer::PlayOpeningAnim(Callback<> onFinished) {
    // Stored before the trigger is set, so that it is in place when the message arrives.
    finishedAction = std::move(onFinished);
    for (SceneObject* effect : FXObjects) effect->SetActive(true);
    auto& animator = Object().Require<Animator>();
    animator.ResetTrigger(kComplete);  // one that is still due would cut the opening short
    animator.SetTrigger(kOpen);
}

void AdboxContainer::OnMessage(std::string_view name) {
    if (name == kOpened) OnFinishedOpenAnim();
}
