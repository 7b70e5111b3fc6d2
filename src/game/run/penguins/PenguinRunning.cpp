/*
 * Steers a running penguin, one physics step at a time. Run casts a sphere ahead and, by what it
 * meets, dodges, goes straight or weaves; it then writes the body's velocity and turns the object
 * to face it. The weaving state changes by a timer and at the edges, and rests while there is
 * something to dodge.
 */
#include <array>

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/core/Names.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/penguins/PenguinAI.h"

namespace {

constexpr float kSteerShare = 0.1f;  // of the way to the wanted velocity, each step
constexpr float kWeaveLimit = 2;     // metres from the middle, at which it turns round

}  // namespace

void PenguinAI::Run(const SnowBoardPlayer& hero) {
    const float size = Object().LocalScale().x;
    const Vec3 center = colliderRef->center * size + Object().Position();
    const float radius = colliderRef->Radius() * size - 0.1f;  // clear of the ground
    const AvoidType ahead = LookAhead(center, radius);

    Vec3& velocity = rigidBodyRef->velocity;
    // The vertical speed is passed through, so that falling goes on undisturbed.
    const Vec3 straight{Lerp(velocity.x, 0, kSteerShare), velocity.y, ForwardSpeed(hero)};
    const auto steer = [&](float side) {
        // Eases all of the velocity, the forward speed too. From x 0 with xVelocity 5, one step to
        // the right gives 0.5. With side 0 the easing is applied twice: x 5 becomes 4.95, where
        // assigning `straight` gives 4.5.
        velocity = Lerp(velocity, side == 0 ? straight : Vec3(side * xVelocity, straight.y, straight.z), kSteerShare);
    };
    if (ahead == AvoidType::HaveToAvoid) {
        if (const float side = WayAround(hero, center, radius); side != 0) {
            steer(side);
        } else {
            velocity = straight;
        }
    } else {
        if (ahead == AvoidType::Slope) {
            velocity = straight;
        } else {
            steer(runState == RunState::Left ? -1 : runState == RunState::Right ? 1 : 0);
        }
        UpdateRunState();
    }
    // A zero velocity has no direction to look in, so the last rotation stays.
    if (Normalized(velocity) != kZero) Object().SetRotation(Slerp(Object().Rotation(), LookRotation(velocity), 0.5f));
}

PenguinAI::AvoidType PenguinAI::LookAhead(Vec3 from, float radius) const {
    const RayHit hit =
        Physics::SphereCast(from, radius, kForward, forwardRaycastDistance, ~Layers::Mask(LayerNames::kPenguin));
    if (!hit) return AvoidType::None;
    const std::string& name = hit.collider->Object().name;
    // Goes by the object's name, and before the trigger test, so renaming a ramp changes how
    // penguins treat it.
    if (name.find("slope") != name.npos || name.find("Cube") != name.npos) return AvoidType::Slope;
    return hit.collider->IsTrigger() ? AvoidType::Else : AvoidType::HaveToAvoid;
}

float PenguinAI::WayAround(const SnowBoardPlayer& hero, Vec3 center, float radius) const {
    const float left = hero.MinXPosition() + radius, right = hero.MaxXPosition() - radius;
    std::array lanes{0.0f, left, left / 2, right / 2, right};
    // With edges at -3 and 3 and the penguin at 1, it tries 1.5, 0, 3, -1.5 and -3. Being stable,
    // the sort keeps the listed order for ties, so the middle comes first.
    std::ranges::stable_sort(lanes, {}, [&](float x) { return std::abs(x - center.x); });
    for (const float x : lanes) {
        if (LookAhead({x, center.y, center.z}, radius) != AvoidType::HaveToAvoid) return center.x < x ? 1 : -1;
    }
    return 0;
}

// It pulls away when he is close, and lets him catch up from afar.
float PenguinAI::ForwardSpeed(const SnowBoardPlayer& hero) const {
    const float heroSpeed = hero.calculatedMaxVelocity(), cap = hero.maxAddableVelocity * 0.8f;
    if (heroSpeed > cap) return cap;
    const float distance = GroundDistanceTo(hero);
    // With maxAddableVelocity 30 the cap is 24. A hero at 20 then gives 20.7 from 4 metres away,
    // 18 from 7 and 16 from 12.
    return heroSpeed * (distance < 5 ? 1.035f : distance > 10 ? 0.8f : 0.9f);
}

float PenguinAI::GroundDistanceTo(const SnowBoardPlayer& hero) const {
    return Length(ProjectOnPlane(hero.Object().Position() - Object().Position(), kUp));
}

void PenguinAI::UpdateRunState() {
    using enum RunState;
    const float x = Object().Position().x;
    if (Time::SinceSceneLoad() > nextChangeRunStateTime) {
        const bool heads = Random::Int(0, 2) == 1;
        if (heads) return SetRunState(runState == Right ? Left : Right);
        // Either side of the coin leaves the present state: from Left it goes to Right or Forward,
        // from Forward to Right or Left.
        SetRunState(runState == Forward ? Left : Forward);
    } else if (runState == Left && x < -kWeaveLimit) {
        SetRunState(Right);
    } else if (runState == Right && x > kWeaveLimit) {
        SetRunState(Left);
    }
}

void PenguinAI::SetRunState(RunState state) {
    runState = state;
    // A turn at the edge restarts the timer too.
    nextChangeRunStateTime = Time::SinceSceneLoad() + Random::Range(1, 2);
}
