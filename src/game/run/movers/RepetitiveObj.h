#pragma once

#include <vector>

#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// A prop that moves to and fro once the hero is near, or in its volume. It rests until its segment has been laid.
class RepetitiveObj : public ResetableGameObject, public IEventPlay {
public:
    enum class RepetitiveState { Forward, Backward, Wait };

    float duration = 1.5f;       // seconds of one phase
    bool autoRepetitive = true;  // false: it goes forward once
    float repetitiveDelay = 0;   // seconds between two phases
    bool onTrigger = false;      // it is moving
    float DetectedDistance = 15;

    /// Makes it move at once, outside a run.
    virtual void OnEditorModePreviewInit();

    void OnRespawn() override;
    void OnAreaDetected(SceneObject&, SceneObject*) override { onTrigger = true; }
    void OnPhysicsStep() override;
    void OnFrame() override;

protected:
    virtual void OnForwardDoingInUpdate() {}
    virtual void OnBackwardDoingInUpdate() {}
    /// The share of a phase that this frame moves it by.
    float FrameShare() const;

    float elaspedTime = 0;  // in the present phase

private:
    void EndPhase();

    std::vector<RepetitiveState> stateStack;  // the phase, and above it a wait
};
