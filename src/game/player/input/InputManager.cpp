/*
 * Reads the named actions and axes each frame and sends them to the level's current characters as
 * down and up calls, while held ones go out in physics steps. The hero's state picks how
 * directions are read: as swipes in an acrobatic jump, otherwise as plain presses. The photo mode
 * takes the same axes to orbit the camera, and sets the time scale through one ramp routine at a
 * time. The down readers mark directionDown and ReadReleases clears it, so each direction's up
 * follows a down.
 */
#include "game/player/input/InputManager.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/input/Actions.h"
#include "game/core/Names.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/AcrobaticJump.h"
#include "game/player/states/MinigameState.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/track/TolvriderSpawner.h"
#include "game/ui/run/GUIManager.h"

namespace Carrowen::Pathwright {

using Kestrow::SwipePadHandler;
using GameStatus = GameManager::GameStatus;

namespace {

constexpr float kTimeRampSeconds = 0.3f;
constexpr float kOrbitDegrees = 100;  // for a whole unit of an axis

/// One of the four directions: a button, and one half of an axis.
struct Direction {
    const char* button;
    const char* axis;
    float sign;
    // Down and up go out from OnFrame on a change; `pressed` repeats from HandleKeyboard while the
    // button is held.
    void (InputManager::*down)();
    void (InputManager::*up)();
    void (InputManager::*pressed)();

    /// Whether the axis went beyond `threshold` in this frame.
    bool Crossed(float threshold) const {
        // The sign lets one test serve both halves: for left, an axis going from -0.1 to -0.3 at a
        // threshold of 0.2 gives 0.3 > 0.2 and 0.1 <= 0.2, a crossing.
        return sign * Actions::Axis(axis) > threshold && sign * Actions::PreviousAxis(axis) <= threshold;
    }
    /// Whether the button is down or the axis leans this way. Neither a key nor a finger sends a release as the axis
    /// springs back to rest.
    bool Held() const { return Actions::Held(button) || sign * Actions::Axis(axis) > 0; }
};

using Self = InputManager;
namespace Names = ActionNames;
// The order fixes the indexes of directionDown. The member pointers name virtual methods, so a
// subclass's overrides are the ones called.
const Direction kDirections[]{
    {Names::kLeft, Names::kHorizontalAxis, -1, &Self::LeftButtonDown, &Self::LeftButtonUp, &Self::LeftButtonPressed},
    {Names::kRight, Names::kHorizontalAxis, 1, &Self::RightButtonDown, &Self::RightButtonUp, &Self::RightButtonPressed},
    {Names::kUp, Names::kVerticalAxis, 1, &Self::UpButtonDown, &Self::UpButtonUp, &Self::UpButtonPressed},
    {Names::kDown, Names::kVerticalAxis, -1, &Self::DownButtonDown, &Self::DownButtonUp, &Self::DownButtonPressed},
};

SceneObject& MainCameraObject() {
    return CameraBehavior::Instance().Object();
}

/// How far an axis moved in this frame; nothing as it springs back to rest.
float Drag(const char* axis) {
    // Without the test for 0, an axis springing back from 0.4 would turn the camera back by 40
    // degrees.
    return Actions::Axis(axis) == 0 ? 0 : Actions::Axis(axis) - Actions::PreviousAxis(axis);
}

}  // namespace

void InputManager::Broadcast(void (PlayableCharacter::*operation)()) {
    if (const LevelManager* level = LevelManager::Existing()) {
        for (const auto& character : level->CurrentPlayableCharacters) (*character.*operation)();
    }
}

void InputManager::OnFrame() {
    // The exchange stores the new flag as it compares, so a handler runs only on a flip. A touch
    // that begins and ends between two frames goes unseen.
    if (OnTouch != std::exchange(prevOnTouch, OnTouch)) OnTouch ? OnTouchStart() : OnTouchEnd();
    UpdateActionState();
    if (Actions::Pressed(ActionNames::kPause)) PauseButtonDown();
    if (Actions::Released(ActionNames::kPause)) PauseButtonUp();
    if (Actions::Pressed(ActionNames::kMainAction)) MainActionButtonDown();
    if (Actions::Released(ActionNames::kMainAction)) MainActionButtonUp();

    ReadAxes();
    // Swipes come before the photo mode. In the other modes no new direction is read while time is
    // on its way down or up.
    if (currentActionState == ActionState::SWIPE) {
        ReadSwipes();
    } else if (currentSlowMotionState == SlowMotionState::STOP) {
        OrbitCamera();
    } else if (currentSlowMotionState == SlowMotionState::NORMAL) {
        ReadDirections();
    }
    ReadReleases();
    ReadFever();
    ReadCameraPause();
    ReadDevelopmentActions();
}

void InputManager::OnPhysicsStep() {
    ReadAxes();  // the steps come before the frame's hooks, and would steer by the last frame's finger
    HandleKeyboard();
}

void InputManager::ReadAxes() {
    horizontalAxis = Actions::Axis(ActionNames::kHorizontalAxis);
    verticalAxis = Actions::Axis(ActionNames::kVerticalAxis);
}

// Without a character the last state stays. Back in the ordinary state, a prompt series still
// active on the pad is stopped.
void InputManager::UpdateActionState() {
    const LevelManager* level = LevelManager::Existing();
    if (!level || !level->HasCharacter()) return;
    const SnowBoardPlayer& hero = *level->CurrentPlayingCharacter();
    if (hero.IsIn<Kestrow::State::AcrobaticJump>()) {
        currentActionState = ActionState::SWIPE;
    } else if (hero.IsIn<Kestrow::State::MinigameState>()) {
        currentActionState = ActionState::MINIGAME;
    } else {
        currentActionState = ActionState::LEFT_RIGHT;
        SwipePadHandler* pad = SwipePadHandler::Existing();
        if (pad && pad->promptSeriesActive) pad->StopSwipeHandling();
    }
}

// Only the axes count here, not the buttons. The axis must come back within the range before the
// same direction can fire again.
void InputManager::ReadSwipes() {
    for (size_t i = 0; i < std::size(kDirections); ++i) {
        const Direction& direction = kDirections[i];
        const bool horizontal = direction.axis == std::string_view(ActionNames::kHorizontalAxis);
        if (!direction.Crossed(horizontal ? XAxisDetectRange : YAxisDetectRange)) continue;
        Log::Filtered(SwipePadHandler::kLogFilter, Format("User : {0} Swipe", direction.button));
        (this->*direction.down)();
        directionDown[i] = true;
    }
}

// A threshold of 0 lets any lean from rest count. When the axis flips from left to right in one
// frame, right's down is sent here before ReadReleases sends left's up.
void InputManager::ReadDirections() {
    for (size_t i = 0; i < std::size(kDirections); ++i) {
        const Direction& direction = kDirections[i];
        if (!Actions::Pressed(direction.button) && !direction.Crossed(0)) continue;
        (this->*direction.down)();
        directionDown[i] = true;
    }
}

// In every mode, so that a direction let go of behind the photo mode does not hold on after it.
void InputManager::ReadReleases() {
    for (size_t i = 0; i < std::size(kDirections); ++i) {
        // The flag is cleared only once the direction is no longer held, so an up is sent once for
        // a down.
        if (!kDirections[i].Held() && std::exchange(directionDown[i], false)) (this->*kDirections[i].up)();
    }
}

// Up and down are passed on from their buttons alone; the axis adds just left and right.
void InputManager::HandleKeyboard() {
    if (Actions::Held(ActionNames::kPause)) PauseButtonPressed();
    if (Actions::Held(ActionNames::kMainAction)) MainActionButtonPressed();
    for (const Direction& direction : kDirections) {
        if (Actions::Held(direction.button)) (this->*direction.pressed)();
    }
    if (horizontalAxis < 0) LeftButtonPressed();
    if (horizontalAxis > 0) RightButtonPressed();
}

void InputManager::ReadFever() {
    const LevelManager* level = LevelManager::Existing();
    // The stick counts only in the frame in which it reaches its full 1, so holding it up does not
    // ask again.
    const bool stickUp = level && level->ControlScheme == LevelManager::Controls::VirtualPad && verticalAxis == 1 &&
                         Actions::PreviousAxis(ActionNames::kVerticalAxis) != 1;
    if (!Actions::Pressed(ActionNames::kFever) && !stickUp) return;
    // The pause screen and the photo mode cover the button, but not its key.
    if (GameManager::Instance().Status == GameStatus::Paused) return;
    if (currentSlowMotionState == SlowMotionState::NORMAL) FeverButtonDown();
}

// The photo mode comes first: the key leaves it when time stands, and is ignored during a ramp.
// Only then does it resume or pause the game.
void InputManager::PauseButtonDown() {
    if (currentSlowMotionState == SlowMotionState::STOP) return GotoNormalState();
    if (currentSlowMotionState == SlowMotionState::IN_SLOW_MOTION) return;
    GameManager& game = GameManager::Instance();
    Log::Info(Format("游戏暂停？{0}", static_cast<int>(game.Status)));
    // The key also works behind the closing screens and before the start, where there is nothing to pause or resume.
    if (game.Status == GameStatus::Paused) return game.UnPauseByCountdown();
    const bool playing = GUIManager::Instance().currentState == GUIManager::GameGUIState::PLAYING;
    if (game.Status == GameStatus::GameInProgress && playing) game.Pause();
}

void InputManager::ReadCameraPause() {
    if (!Actions::Pressed(ActionNames::kCameraPause)) return;
    // Tested before `riding`, which is false here because the time scale is 0.
    if (currentSlowMotionState == SlowMotionState::STOP) return GotoNormalState();
    // Leaving the photo mode sets time running, which it must not do behind another screen.
    const bool riding = GameManager::Instance().Status == GameStatus::GameInProgress && Time::Scale() > 0 &&
                        !LevelManager::Instance().isFinish;
    if (riding && currentSlowMotionState == SlowMotionState::NORMAL) GotoCameraPauseState();
}

void InputManager::GotoCameraPauseState() {
    GUIManager::Instance().OpenCameraScreen();
    timeRamp.Stop();
    timeRamp = StartRoutine(SlowDownToStop(kTimeRampSeconds));
}

void InputManager::GotoNormalState() {
    GUIManager::Instance().CloseCameraScreen();
    timeRamp.Stop();
    timeRamp = StartRoutine(FastUpToNormal(kTimeRampSeconds));
}

Routine InputManager::SlowDownToStop(float duration) {
    // Kept before the player can orbit, so that FastUpToNormal can bring the camera back.
    cameraRotation = MainCameraObject().Rotation();
    currentSlowMotionState = SlowMotionState::IN_SLOW_MOTION;
    // Runs on the real clock, since the loop slows the scaled one: 0.15 of 0.3 seconds gives a
    // scale of 0.5.
    for (const float start = Time::RealNow(); Time::RealNow() < start + duration;) {
        Time::SetScale(1 - (Time::RealNow() - start) / duration);
        co_await NextFrame();
        if (GUIManager::Instance().currentState != GUIManager::GameGUIState::PLAYING) {
            // He fell to his death meanwhile, and the screen that is up now needs time to run.
            GUIManager::Instance().HideCameraScreen();
            Time::SetScale(1);
            currentSlowMotionState = SlowMotionState::NORMAL;
            co_return;
        }
    }
    // The loop ends by the clock, so a last pass at 0.27 seconds leaves the scale at 0.1; the
    // exact 0 is set here.
    Time::SetScale(0);
    currentSlowMotionState = SlowMotionState::STOP;
}

Routine InputManager::FastUpToNormal(float duration) {
    currentSlowMotionState = SlowMotionState::IN_SLOW_MOTION;
    for (const float start = Time::RealNow(); Time::RealNow() < start + duration;) {
        const float share = (Time::RealNow() - start) / duration;
        Time::SetScale(share);
        // Each step starts from the camera's present rotation, so the shares compound: after steps
        // of 0.5 and 0.8 about a tenth of the way is left. The exact rotation is set after the
        // loop.
        MainCameraObject().SetRotation(Lerp(MainCameraObject().Rotation(), cameraRotation, share));
        co_await NextFrame();
    }
    Time::SetScale(1);
    MainCameraObject().SetRotation(cameraRotation);
    Log::Info("FastUpToNormal");
    currentSlowMotionState = SlowMotionState::NORMAL;
}

void InputManager::OrbitCamera() {
    const Vec2 drag{Drag(ActionNames::kHorizontalAxis), Drag(ActionNames::kVerticalAxis)};
    const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter();
    if (drag == Vec2(0) || !hero) return;
    GUIManager::Instance().HideGuideImage();
    CameraBehavior& camera = CameraBehavior::Instance();
    camera.RotateAroundToPlayer(kUp, drag.x * kOrbitDegrees);
    // Taken after the sideways turn, so that the tilt axis fits the camera's new position. A drag
    // of 0.1 turns it by 10 degrees.
    const Vec3 across = Cross(hero->Object().Position() - camera.Object().Position(), camera.Object().Up());
    camera.RotateAroundToPlayer(across, drag.y * kOrbitDegrees);
}

void InputManager::ReadDevelopmentActions() {
    if (Actions::Pressed(ActionNames::kDie) && LevelManager::Instance().HasCharacter()) {
        LevelManager::Instance().KillCharacter(*LevelManager::Instance().CurrentPlayingCharacter(), true);
    }
    if (Actions::Pressed(ActionNames::kDecoTest)) ToggleTestMap();
    if (isDebug) Log::Info(Format("Current : ({0}, {1})", horizontalAxis, verticalAxis));
}

// The flag starts false, so the first press hides the last spawner and shows the roots named Test
// Map; the next swaps them back.
void InputManager::ToggleTestMap() {
    turnOffDeco = !turnOffDeco;
    if (auto* spawner = LevelManager::Instance().LastSpawner()) spawner->Object().SetActive(!turnOffDeco);
    for (SceneObject* root : Scene::Active().Roots()) {
        if (root->name == "Test Map") root->SetActive(turnOffDeco);
    }
}

}  // namespace Carrowen::Pathwright
