/*
 * Turns taps into moves between lanes at x = -2 and x = 2, and recolours the ball at triggers.
 * `CheckInput` sets the target and the state, and `OnFrame` then closes in on the target until it
 * is near enough to wait again.
 */
#include "game/minigame/Glimm.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Names.h"
#include "game/run/flow/LevelManager.h"

void Glimm::OnFrame() {
    constexpr float kArrived = 0.01f;  // metres
    PlayableCharacter::OnFrame();
    // Read before the input, so a tap at rest starts the motion a frame later, while one in
    // mid-move turns it at once.
    const bool moving = currentState == GlimmState::MOVING;
    CheckInput();
    if (!moving) return;

    // Covers a share of what is left, so the ball slows as it nears: at speed 3, a frame of 0.02
    // seconds takes 6% of the remaining way. `kArrived` ends the long tail.
    const Vec2 position = Lerp(Vec2(Object().Position()), targetPosition, speed * Time::Delta());
    Object().SetPosition({position, 0});
    if (glm::distance(position, targetPosition) < kArrived) currentState = GlimmState::WAIT;
}

void Glimm::CheckInput() {
    constexpr float kLeastInterval = 0.1f;  // seconds
    if (!Input::PointerPressed()) return;
    Log::Info("====点击鼠标====");
    if (Time::Now() - lastClickTime < kLeastInterval) return;

    lastClickTime = Time::Now();
    MoveTo(currentPositionIsLeft);
    currentState = GlimmState::MOVING;
}

void Glimm::MoveTo(bool toRight) {
    constexpr float kLaneX = 2;
    targetPosition = {toRight ? kLaneX : -kLaneX, Object().Position().y};
    // Flips at the tap and not on arrival, so in mid-move it tells the lane that the ball is
    // heading for.
    currentPositionIsLeft = !currentPositionIsLeft;
}

void Glimm::TriggerEnter(SceneObject& other) {
    if (other.tag == Tags::kDeadZone) LevelManager::Instance().KillCharacter(*this, true);
    ChangeColor(prevColor);
    if (const SpriteRenderer* upper = GetUpperSpriteRenderer()) prevColor = upper->color;
}

void Glimm::ChangeColor(Color color) {
    Object().Require<SpriteRenderer>().color = color;
}

SpriteRenderer* Glimm::GetUpperSpriteRenderer() const {
    SpriteRenderer* upper = nullptr;
    for (const Collider2D* collider : Physics2D::OverlapPoint(Object().Position())) {
        auto* sprite = collider->Object().Get<SpriteRenderer>();
        // On equal sorting orders the later collider wins.
        if (sprite && (!upper || sprite->sortingOrder >= upper->sortingOrder)) upper = sprite;
    }
    return upper;
}
