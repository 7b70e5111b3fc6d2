/*
 * Moves a runner sideways, either by whole lanes on left and right or by short nudges on a drag.
 * Both ways end in MoveBy, a routine that slides him over several frames and holds `isMoving` up
 * meanwhile, so that no second move starts from a place halfway. Only lane changes update
 * `currentLane`.
 */
#include "game/player/templates/SwipeRunner.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Carrowen::Pathwright {

void SwipeRunner::OnCreate() {
    Initialize();
    // Of 3 lanes this is the 2nd; of 4 it is also the 2nd, as the division rounds down.
    currentLane = (NumberOfLanes + 1) / 2;
}

void SwipeRunner::OnFrame() {
    UpdateAnimator();
    CheckDeathConditions();
}

void SwipeRunner::ChangeLane(int toTheRight) {
    const int lane = currentLane + toTheRight;
    if (isMoving || lane < 1 || lane > NumberOfLanes) return;
    currentLane = lane;
    StartRoutine(MoveBy(kBack * (LaneWidth * static_cast<float>(toTheRight))));
}

void SwipeRunner::MainActionStart() {
    currentMousePosition = Input::PointerPosition();
}

void SwipeRunner::MainActionOngoing() {
    Log::Info(Format("Z : {0}", Object().Position().z));
    const float dragged = Input::PointerPosition().x - currentMousePosition.x;
    if (std::abs(dragged) < mouseXMinDeltaX) return;
    if (!isMoving) StartRoutine(SwipeMove(Sign(dragged)));
    // Measured afresh even if a move was under way, so a drag made during a move is used up and
    // not carried out later.
    currentMousePosition = Input::PointerPosition();
}

Routine SwipeRunner::MoveBy(Vec3 offset) {
    isMoving = true;
    const Vec3 start = Object().Position();
    // At a duration of 3 s he is halfway after 1.5 s. A duration of 0 skips the loop, and with it
    // the division.
    for (float elapsed = Time::Delta(); elapsed < ChangingLaneSpeed; elapsed += Time::Delta()) {
        Object().SetPosition(start + offset * (elapsed / ChangingLaneSpeed));
        co_await NextFrame{};
    }
    // The last step rarely falls on the exact end, so he is put there, or small errors would add
    // up from move to move.
    Object().SetPosition(start + offset);
    isMoving = false;
}

Routine SwipeRunner::SwipeMove(float toTheRight) {
    const Ref<Animator> model = Object().At("Model").Require<Animator>();
    model->SetTrigger(toTheRight < 0 ? "Turn Left" : "Turn Right");
    Routine move = MoveBy(kBack * toTheRight);
    co_await move;
    model->SetTrigger("Run");
}

void SwipeRunner::Die() {
    // Placed before the object is destroyed, because its collider gives the position.
    if (Explosion) Explosion.Instantiate({.position = Object().Require<BoxCollider>().WorldBounds().center});
    Object().Destroy();
}

}  // namespace Carrowen::Pathwright
