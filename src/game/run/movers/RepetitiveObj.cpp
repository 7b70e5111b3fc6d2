/*
 * Plays a cycle of phases and waits on a small stack. Nothing moves until the trigger flag is set,
 * by the distance check in the physics step, by an area event or by the preview. From then on a
 * frame calls the subclass's hook for the phase on top, adds to the clock and, past the duration,
 * lets EndPhase wait or swap.
 */
#include "game/run/movers/RepetitiveObj.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"

void RepetitiveObj::OnRespawn() {
    ResetableGameObject::OnRespawn();
    elaspedTime = 0;
    onTrigger = false;
    stateStack = {RepetitiveState::Forward};
}

void RepetitiveObj::OnEditorModePreviewInit() {
    elaspedTime = 0;
    onTrigger = true;
    stateStack = {RepetitiveState::Forward};
}

void RepetitiveObj::OnPhysicsStep() {
    const auto* level = Carrowen::Pathwright::LevelManager::Existing();
    const SnowBoardPlayer* hero = level ? level->CurrentPlayingCharacter() : nullptr;
    if (hero && Distance(hero->Object().Position(), Object().Position()) <= DetectedDistance) onTrigger = true;
}

// A phase's last frame counts only up to its end: otherwise uneven frames would walk the prop off its course.
float RepetitiveObj::FrameShare() const {
    // It counts from before OnFrame adds the delta: at duration 1.5, 1.4 elapsed and a frame of
    // 0.2, 0.1 is left, a share of 0.067.
    return std::clamp(duration - elaspedTime, 0.0f, Time::Delta()) / duration;
}

void RepetitiveObj::OnFrame() {
    if (!onTrigger || stateStack.empty() || Time::Delta() == 0) return;
    if (stateStack.back() == RepetitiveState::Forward) OnForwardDoingInUpdate();
    if (stateStack.back() == RepetitiveState::Backward) OnBackwardDoingInUpdate();
    elaspedTime += Time::Delta();
    if (elaspedTime > duration) EndPhase();
}

void RepetitiveObj::EndPhase() {
    using enum RepetitiveState;
    // The clock runs on through a wait, so the excess over the duration is the time waited.
    if (autoRepetitive && elaspedTime - duration > repetitiveDelay) {
        // The front is the phase even under a wait, and assigning the stack drops that wait.
        stateStack = {stateStack.front() == Forward ? Backward : Forward};
        elaspedTime = 0;
    } else if (stateStack.back() != Wait) {
        stateStack.push_back(Wait);
    }
}
