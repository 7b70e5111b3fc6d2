#pragma once

#include <array>

#include "engine/input/Input.h"
#include "game/core/singleton/Singleton.h"
#include "game/player/PlayableCharacter.h"

namespace Carrowen::Pathwright {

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
    void OnPhysicsStep() override;

    void PauseButtonDown();
    virtual void PauseButtonUp() {}
    virtual void PauseButtonPressed() {}
    virtual void FeverButtonDown() { Broadcast(&PlayableCharacter::FeverButtonDown); }
    virtual void MainActionButtonDown() { Broadcast(&PlayableCharacter::MainActionStart); }
    virtual void MainActionButtonUp() { Broadcast(&PlayableCharacter::MainActionEnd); }
    virtual void MainActionButtonPressed() { Broadcast(&PlayableCharacter::MainActionOngoing); }
    virtual void LeftButtonDown() { Broadcast(&PlayableCharacter::LeftStart); }
    virtual void LeftButtonUp() { Broadcast(&PlayableCharacter::LeftEnd); }
    virtual void LeftButtonPressed() { Broadcast(&PlayableCharacter::LeftOngoing); }
    virtual void RightButtonDown() { Broadcast(&PlayableCharacter::RightStart); }
    virtual void RightButtonUp() { Broadcast(&PlayableCharacter::RightEnd); }
    virtual void RightButtonPressed() { Broadcast(&PlayableCharacter::RightOngoing); }
    virtual void DownButtonDown() { Broadcast(&PlayableCharacter::DownStart); }
    virtual void DownButtonUp() { Broadcast(&PlayableCharacter::DownEnd); }
    virtual void DownButtonPressed() { Broadcast(&PlayableCharacter::DownOngoing); }
    virtual void UpButtonDown() { Broadcast(&PlayableCharacter::UpStart); }
    virtual void UpButtonUp() { Broadcast(&PlayableCharacter::UpEnd); }
    virtual void UpButtonPressed() { Broadcast(&PlayableCharacter::UpOngoing); }
    virtual void OnTouchStart() { Broadcast(&PlayableCharacter::OnTouchStart); }
    virtual void OnTouchEnd() { Broadcast(&PlayableCharacter::OnTouchEnd); }

protected:
    /// Passes on what is held.
    virtual void HandleKeyboard();

private:
    static void Broadcast(void (PlayableCharacter::*operation)());
    void UpdateActionState();
    void ReadAxes();
    void ReadSwipes();
    void ReadDirections();
    void ReadReleases();
    void OrbitCamera();
    void ReadFever();
    void ReadCameraPause();
    void ReadDevelopmentActions();
    void ToggleTestMap();
    Routine SlowDownToStop(float duration);
    Routine FastUpToNormal(float duration);

    float horizontalAxis = 0;
    float verticalAxis = 0;
    bool prevOnTouch = false;
    std::array<bool, 4> directionDown{};  // left, right, up, down: sent down and not yet up
    bool turnOffDeco = false;
    Quat cameraRotation = kNoRotation;  // as the photo mode found it
    RoutineHandle timeRamp;
};

}  // namespace Carrowen::Pathwright
