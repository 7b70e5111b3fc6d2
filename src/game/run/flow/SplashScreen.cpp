/*
 * Fades in, waits and fades out in one routine, then loads FirstLevel.
 */
#include "game/run/flow/SplashScreen.h"

#include "engine/scene/Scenes.h"
#include "game/ui/run/GUIManager.h"

namespace {

using Carrowen::Pathwright::GUIManager;

constexpr float kFadeSeconds = 1;

}  // namespace

void SplashScreen::OnStart() {
    GUIManager::Instance().FaderOn(false, kFadeSeconds);
    if (AutoSkipDelay <= kFadeSeconds) return;
    // The wait includes the fade in: with 2 s, the fade out begins at 2 s and the load at 3 s.
    delayAfterClick = AutoSkipDelay;
    StartRoutine(LoadFirstLevel());
}

Routine SplashScreen::LoadFirstLevel() {
    co_await Seconds(delayAfterClick);
    GUIManager::Instance().FaderOn(true, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    Scenes::Load(FirstLevel);
}
