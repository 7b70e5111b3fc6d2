#pragma once

#include <array>

#include "engine/math/Math.h"
#include "game/core/singleton/Singleton.h"

class Image;

namespace Kestrow {

/// An overlay that asks for a series of random swipes in slow motion. The photo mode borrows its touch surface.
class SwipePadHandler : public Singleton<SwipePadHandler> {
public:
    static constexpr const char* kLogFilter = "Swipe";
    enum class SwipeState { LEFT, RIGHT, UP, DOWN, ALREADY_INSERTED };

    Ref<Image> mine;  // the touch surface
    Ref<SceneObject> LeftSwipeImage;
    Ref<SceneObject> RightSwipeImage;
    Ref<SceneObject> UpSwipeImage;
    Ref<SceneObject> DownSwipeImage;
    int swipeTotalCount = 4;
    float durationTime = 3;                      // real seconds that a prompt waits
    SwipeState currentState = SwipeState::LEFT;  // the swipe asked for
    bool promptSeriesActive = false;

    void OnCreate() override;

    void StartSwipeHandling();
    void StopSwipeHandling();
    /// Hides the prompts and forgets the swipes.
    void Init();

    void Swipe(SwipeState direction);
    bool IsSwipe(SwipeState direction) const { return swiped.at(static_cast<size_t>(direction)); }
    void SwipeLeft() { Swipe(SwipeState::LEFT); }
    void SwipeRight() { Swipe(SwipeState::RIGHT); }
    void SwipeUp() { Swipe(SwipeState::UP); }
    void SwipeDown() { Swipe(SwipeState::DOWN); }
    bool IsSwipeLeft() const { return IsSwipe(SwipeState::LEFT); }
    bool IsSwipeRight() const { return IsSwipe(SwipeState::RIGHT); }
    bool IsSwipeUp() const { return IsSwipe(SwipeState::UP); }
    bool IsSwipeDown() const { return IsSwipe(SwipeState::DOWN); }

private:
    void StartRandomSwipe();
    Routine WaitForSwipe(Ref<SceneObject> prompt, SwipeState direction);
    static Routine FadeTo(Ref<Image> image, float alphaGoal);
    static Routine TimeLerpTo(float duration, float endTimeScale);
    Routine ResumeCameraRotation(float duration);
    Routine CoStopSwipe();

    std::array<bool, 4> swiped{};  // by direction
    int currentSwipeCount = 0;
    Quat cameraRotation = kNoRotation;  // as the series found it
};

}  // namespace Kestrow
