/*
 * Plays by feeding touches: `Act` runs before a frame and picks a finger action from the hero's
 * state. On the ground or gliding it steers along a `Route`, which `Plan` rebuilds from a new
 * `TrackMap` survey about every tenth of a second; in a jump it times the flips instead. `finger`
 * ties the helpers together: it holds the touch while it is down, so each of them can tell whether
 * to press, move or lift.
 */
#include "driver/autopilot/Autopilot.h"

#include "content/hero/Controls.h"
#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ActionButton.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/input/InputManager.h"
#include "game/player/states/FlyState.h"
#include "game/player/states/FreeRunState.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/ThemeManager.h"

using namespace Kestrow::State;
using Carrowen::Pathwright::InputManager;
using Carrowen::Pathwright::LevelManager;

namespace {

constexpr int kFinger = 0;
constexpr float kFingerHeight = 420;                     // clear of the buttons
constexpr float kUnitsPerMetre = kSteeringSpan / 6.18f;  // of the finger's way to the hero's
constexpr float kLag = 0.135f;                           // seconds by which he trails the finger
constexpr float kFastestFinger = 0.3f;                   // metres a step
constexpr float kPlanInterval = 0.1f;                    // seconds
constexpr float kSidewaysSpeed = 7;                      // m/s that a plan counts on

const SceneObject* FeverButton() {
    for (const Control* control : Ui::ReachableControls()) {
        const auto* button = dynamic_cast<const ActionButton*>(control);
        if (button && button->action == ActionNames::kFever) return &button->Object();
    }
    return nullptr;
}

/// Until he is down on level ground.
float StepsToLanding(const SnowBoardPlayer& hero) {
    // The positive root of the fall's quadratic, turned from seconds into physics steps. With a
    // gravity of 10, no rise and a drop of 5, it is sqrt(100) / 10 = 1 second.
    const float gravity = -Physics::kGravity.y, rising = hero.Velocity().y;
    const float drop = std::max(hero.Object().Position().y - hero.GroundCollisionCheckRadius(), 0.0f);
    return (rising + std::sqrt(rising * rising + 2 * gravity * drop)) / gravity / Time::kStep;
}

}  // namespace

SnowBoardPlayer* Autopilot::Hero() {
    const LevelManager* level = LevelManager::Existing();
    return level ? level->CurrentPlayingCharacter() : nullptr;
}

void Autopilot::Ride(float seconds) {
    for (long frames = std::lround(seconds / Driver::kFrame); frames > 0; --frames) {
        Act();
        driver.Step();
    }
}

void Autopilot::RideUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // The condition is tested first, so no touch is fed once it holds; otherwise the comma runs
    // `Act` and yields false, and the wait goes on.
    driver.Until([&] { return condition() || (Act(), false); }, what, seconds);
}

void Autopilot::RideToFinish() {
    RideUntil([] { return Hero() && (LevelManager::Instance().isFinish || Hero()->isDead); }, "the finish");
    if (LevelManager::Instance().isFinish) return;
    const SceneObject* segment = LevelManager::Instance().LastEnterMap();
    throw std::runtime_error(Format("The hero died at {0:F0} m, on {1}", Hero()->Object().Position().z,
                                    segment ? segment->name : "no segment"));
}

void Autopilot::RideToDeath() {
    RideUntil([] { return Hero() && Hero()->isDead; }, "a death");
    if (LevelManager::Instance().isFinish) throw std::runtime_error("The hero reached the finish");
}

void Autopilot::Act() {
    const SnowBoardPlayer* hero = Hero();
    if (!hero || hero->isDead) return Lift();
    if (InputManager::Instance().currentSlowMotionState == InputManager::SlowMotionState::STOP) return Tap("Back Btn");
    if (Time::Scale() == 0) return Lift();
    // Several frames can fall within one step. `Steer` moves the finger by what is still missing,
    // so acting again before the hero has moved would count the same gap twice.
    if (std::exchange(lastStep, Time::StepNow()) == Time::StepNow()) return;  // he has not answered the last move yet

    // Follows the clock until a flight begins and then stands still, so that `Steer` can tell how
    // long he has been in the air.
    if (!hero->IsIn<FlyState>()) flightStart = Time::Now();
    if (hero->IsIn<JumpState>()) return TimeLanding(*hero);
    const bool feverReady = hero->feverComponent->IsGaugeFull() && !FeverComponent::IsFeverOn();
    if (style.usesFever && feverReady && hero->IsIn<FreeRunState>() && !map.Dangerous()) {
        // If the button is not to be reached just now, he goes on steering.
        if (const SceneObject* button = FeverButton()) return Tap(button->name);
    }
    if (hero->IsIn<FreeRunState, FlyState>()) Steer(*hero);
}

void Autopilot::Plan(const SnowBoardPlayer& hero) {
    nextPlan = Time::Now() + kPlanInterval;
    map.Survey(hero);
    // Columns he can cross while he covers one row of a metre. At 20 m/s that is 7 / 20 / 0.2 +
    // 0.5 = 2.25, so 2; the floor of 8 m/s keeps a slow hero from getting more than 4.
    const int agility =
        static_cast<int>(kSidewaysSpeed / std::max(hero.Velocity().z, 8.0f) / TrackMap::kColumnWidth + 0.5f);
    const int slot = ThemeManager::Instance().FindShuffledId(hero.colorComponent->myColorSet.id);
    route = Route(map, hero.Object().Position().x, slot, std::max(agility, 1));
}

void Autopilot::Steer(const SnowBoardPlayer& hero) {
    const Vec3 position = hero.Object().Position(), velocity = hero.Velocity();
    if (Time::Now() >= nextPlan) Plan(hero);
    if (!finger) return Press(position.x);

    // He drops from a glider where he is, and only the middle of the track always has ground.
    const bool aboutToDrop = Time::Now() - flightStart > hero.flyDuration - 1;
    const float target = aboutToDrop ? 0 : route.XAt(position.z + 0.5f + velocity.z * (kLag + kPlanInterval));
    // Measured from where he will be once the lag has passed, not from where he is, or the finger
    // would overshoot.
    const float missing = target - (position.x + velocity.x * kLag);
    // Half the gap is closed in a step, within the limit: for a gap of 1 m, 0.5 is cut to 0.3 m.
    finger->x += std::clamp(missing * 0.5f, -kFastestFinger, kFastestFinger) * kUnitsPerMetre;
    if (finger->x < 0 || finger->x > kScreenSize.x) return Lift();
    Input::FeedTouch(kFinger, TouchPhase::Moved, *finger);
}

void Autopilot::TimeLanding(const SnowBoardPlayer& hero) {
    // Makes `Steer` plan afresh as soon as the jump is over, since the old route was laid before
    // it.
    nextPlan = 0;
    const float tilt = Angle(hero.Object().Up(), kUp);
    // The tilt only runs from 0 to 180 degrees, so its trend tells the halves of a flip apart: 100
    // and then 150 means 150 turned, but 150 and then 100 means 260.
    const float turned = tilt >= std::exchange(lastTilt, tilt) ? tilt : 360 - tilt;
    const float slowTurn = StepsToLanding(hero) * SnowBoardPlayer::JumpMotionSpeed;

    // A finger doubles the turn: aim for the most whole flips in reach, else for whichever end lands straighter.
    const float least = turned + slowTurn, most = least + slowTurn;
    // Up to 20 degrees short still counts as a whole flip. With 100 turned and 150 to come,
    // `least` is 250 and `most` 400; `whole` is 360, beyond `least`, so the finger goes down.
    const float whole = std::floor((most + 20) / 360) * 360;
    const bool faster = whole > least || std::abs(DeltaAngle(most, 0)) < std::abs(DeltaAngle(least, 0));
    if (!faster) return Lift();
    if (!finger) Press(hero.Object().Position().x);
}

void Autopilot::Tap(const std::string& button) {
    if (finger) return Lift();
    if (const std::optional<Vec2> point = Driver::TapPoint(button)) {
        Input::FeedTouch(kFinger, TouchPhase::Began, Driver::Flipped(*point));
        Input::FeedTouch(kFinger, TouchPhase::Ended, Driver::Flipped(*point));
    }
}

void Autopilot::Press(float heroX) {
    const Vec2 point{kScreenSize.x / 2 + heroX * kUnitsPerMetre, kFingerHeight};
    const SceneObject* hit = Ui::Hit(point);
    // Where something other than the touch pad is hit, `finger` stays empty and a later call tries
    // again.
    if (!hit || !hit->Get<TouchPad>()) return;
    finger = point;
    Input::FeedTouch(kFinger, TouchPhase::Began, point);
}

void Autopilot::Lift() {
    if (finger) Input::FeedTouch(kFinger, TouchPhase::Ended, *finger);
    finger.reset();
}
