/*
 * Runs a chain of swipe prompts: StartSwipeHandling slows time and circles the camera,
 * StartRandomSwipe picks a direction, and WaitForSwipe shows it and then calls StartRandomSwipe
 * again. Input reaches the chain through Swipe, which marks the direction that WaitForSwipe polls
 * with IsSwipe. After the last prompt, or on a call from outside, StopSwipeHandling ends the chain
 * and brings back the camera and the time scale.
 */
#include "game/player/input/SwipePadHandler.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Image.h"
#include "game/player/input/TrickCamera.h"

namespace Kestrow {

namespace {

constexpr int kPromptLayer = 1;  // of the scheduler

SceneObject& CameraObject() {
    return TrickCamera::CameraBehavior::Instance().Object();
}

/// Calls `approach` in every frame of that many real seconds, with a share that grows ever faster, and last with 1.
Routine CloseIn(float duration, std::function<void(float)> approach) {
    float gathered = 0;
    for (const float start = Time::RealNow(); Time::RealNow() < start + duration;) {
        // Adds up the elapsed times, not just the latest one: at 60 frames a second and a duration
        // of 0.5, the ninth call has gathered 36/60 = 0.6, and the share is held at 1.
        gathered += Time::RealNow() - start;
        approach(Clamp01(gathered / duration));
        co_await NextFrame();
    }
    approach(1);
}

}  // namespace

void SwipePadHandler::OnCreate() {
    Singleton::OnCreate();
    mine = Object().Get<Image>();
    Object().SetActive(false);
}

void SwipePadHandler::Init() {
    for (const auto& prompt : {LeftSwipeImage, RightSwipeImage, UpSwipeImage, DownSwipeImage}) prompt->SetActive(false);
    swiped = {};
}

void SwipePadHandler::Swipe(SwipeState direction) {
    // A second swipe at the same prompt then matches no direction, and AcrobaticJump ignores it
    // instead of ending the series.
    currentState = SwipeState::ALREADY_INSERTED;
    swiped.at(static_cast<size_t>(direction)) = true;
}

void SwipePadHandler::StartSwipeHandling() {
    Log::Filtered(kLogFilter, "Start Swipe Handling");
    Object().SetActive(true);
    // Taken before Circle changes the camera's state, since ResumeCameraRotation leads back to it.
    cameraRotation = CameraObject().Rotation();
    TrickCamera::Circle();
    promptSeriesActive = true;
    mine->catchesInput = true;
    Scheduler::Run(*this, TimeLerpTo(0.5f, 0.5f));
    currentSwipeCount = 0;
    StartRandomSwipe();
}

void SwipePadHandler::StartRandomSwipe() {
    Init();
    // With a total of 4 the fifth call ends here; a total of 0 ends the series before any prompt.
    if (currentSwipeCount >= swipeTotalCount) return StopSwipeHandling();
    ++currentSwipeCount;

    struct Prompt {
        SwipeState direction;
        const char* name;
        Ref<SceneObject> image;
    };
    const Prompt prompts[]{{SwipeState::RIGHT, "Right", RightSwipeImage},
                           {SwipeState::LEFT, "Left", LeftSwipeImage},
                           {SwipeState::UP, "Up", UpSwipeImage},
                           {SwipeState::DOWN, "Down", DownSwipeImage}};
    const Prompt& prompt = Random::Pick(prompts);
    Log::Filtered(kLogFilter, Format("Current : {0} Swipe", prompt.name));
    currentState = prompt.direction;
    // The layer lets StopSwipeHandling cancel a prompt that is still waiting.
    Scheduler::Run(*this, WaitForSwipe(prompt.image, prompt.direction), {.layer = kPromptLayer});
}

Routine SwipePadHandler::WaitForSwipe(Ref<SceneObject> prompt, SwipeState direction) {
    prompt->SetActive(true);
    // A frame without the surface lets go of the finger that made the last swipe.
    mine->catchesInput = false;
    co_await NextFrame();
    mine->catchesInput = true;

    Routine fadeIn = FadeTo(prompt->Require<Image>(), 1);
    co_await fadeIn;
    // Real time, because the series slows the game clock. A swipe made during the fade in is
    // already marked, so the wait then ends at once.
    const float deadline = Time::RealNow() + durationTime;
    while (Time::RealNow() < deadline && !IsSwipe(direction)) co_await NextFrame();
    Routine fadeOut = FadeTo(prompt->Require<Image>(), 0);
    co_await fadeOut;
    StartRandomSwipe();
}

void SwipePadHandler::StopSwipeHandling() {
    Log::Filtered(kLogFilter, "End Swipe Handling");
    TrickCamera::Follow();
    promptSeriesActive = false;
    mine->catchesInput = false;
    Scheduler::StopLayer(kPromptLayer);
    // The cancelled routine never reaches its fade out, so its prompt is hidden here.
    Init();
    Scheduler::Run(*this, ResumeCameraRotation(1.5f));
    Scheduler::Run(*this, CoStopSwipe());
}

Routine SwipePadHandler::CoStopSwipe() {
    Log::Filtered(kLogFilter, Format("Resume Start : {0}", Time::RealNow()));
    co_await Seconds(0.5f);
    Routine speedUp = TimeLerpTo(1, 1);
    co_await speedUp;
    Log::Filtered(kLogFilter, Format("Resume End : {0}", Time::RealNow()));
    Object().SetActive(false);
}

Routine SwipePadHandler::FadeTo(Ref<Image> image, float alphaGoal) {
    constexpr float kLength = 0.3f;
    for (float progress = 0; progress < kLength; progress += Time::Delta() / kLength) {
        image->color.a = Lerp(image->color.a, alphaGoal, progress / kLength);
        co_await NextFrame();
    }
    image->color.a = alphaGoal;
}

Routine SwipePadHandler::TimeLerpTo(float duration, float endTimeScale) {
    // Captured by value, as the routine outlives this call.
    return CloseIn(duration, [=](float share) { Time::SetScale(Lerp(Time::Scale(), endTimeScale, share)); });
}

Routine SwipePadHandler::ResumeCameraRotation(float duration) {
    return CloseIn(duration, [this](float share) {
        CameraObject().SetRotation(Lerp(CameraObject().Rotation(), cameraRotation, share));
    });
}

}  // namespace Kestrow
