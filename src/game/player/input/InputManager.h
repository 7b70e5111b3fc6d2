#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "game/core/singleton/Singleton.h"

namespace Carrowen::Pathwright {

class PlayableCharacter;

/// Turns the named actions into calls on the run's characters, and runs the photo mode.
class InputManager : public Singleton<InputManager> {
public:
    /// The photo mode: time runs, is on its way down or up, or stands.
    enum class SlowMotionState { NORMAL, IN_SLOW_MOTION, STOP };
    enum class ActionState { LEFT_RIGHT, SWIPE, MINIGAME };

    SlowMotionState currentSlowMotionState = SlowMotionState::NORMAL;
    ActionState currentActionState = ActionState::LEFT_RIGHT;
    bool isDebug = false;
    float XAxisDetectRange = 0.2f;  // how far an axis must move to make a swipe
    float YAxisDetectRange = 0.2f * kScreenSize.x / kScreenSize.y;
    bool OnTouch = false;  // a finger is on the touch pad

    float HorizontalAxis() const { return horizontalAxis; }
    float VerticalAxis() const { return verticalAxis; }
    void SetTouch(bool flag) { OnTouch = flag; }

    void GotoCameraPauseState();
    void GotoNormalState();

    void OnFrame() override;
    void OnPhysicsStep() override { HandleKeyboard(); }

    void PauseButtonDown();
    virtual void PauseButtonUp() {}
    virtual void PauseButtonPressed() {}
    virtual void FeverButtonDown();
    virtual void MainActionButtonDown();
    virtual void MainActionButtonUp();
    virtual void MainActionButtonPressed();
    virtual void LeftButtonDown();
    virtual void LeftButtonUp();
    virtual void LeftButtonPressed();
    virtual void RightButtonDown();
    virtual void RightButtonUp();
    virtual void RightButtonPressed();
    virtual void DownButtonDown();
    virtual void DownButtonUp();
    virtual void DownButtonPressed();
    virtual void UpButtonDown();
    virtual void UpButtonUp();
    virtual void UpButtonPressed();
    virtual void OnTouchStart();
    virtual void OnTouchEnd();

protected:
    /// Passes on what is held.
    virtual void HandleKeyboard();

private:
    static void Broadcast(void (PlayableCharacter::*operation)());
    void UpdateActionState();
    void ReadSwipes();
    void ReadDirections();
    void OrbitCamera();
    void ReadCameraPause();
    void ReadDevelopmentActions();
    void ToggleTestMap();
    Routine SlowDownToStop(float duration);
    Routine FastUpToNormal(float duration);

    float horizontalAxis = 0;
    float verticalAxis = 0;
    bool prevOnTouch = false;
    bool turnOffDeco = false;
    Quat cameraRotation = kNoRotation;  // as the photo mode found it
    RoutineHandle timeRamp;
};

}  // namespace Carrowen::Pathwright
