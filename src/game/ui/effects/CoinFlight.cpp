/*
 * Moves one pooled image to a counter. `StartAt` flies it there directly, while `StartInShower`
 * first scatters it from the centre of an area and chains the flight to the end of that move. On
 * arrival the image goes back to the pool before the counter and the callback are notified.
 */
#include "game/ui/effects/CoinFlight.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr int kCoinsPerShowerStep = 10000;
constexpr int kMostOfAKind = 10;
constexpr float kScatterTime = 1;  // seconds

void Spin(SceneObject& image, float seconds) {
    Tween::Spin(image, kUp, 720, {.duration = seconds});
}

}  // namespace

std::vector<CoinFlight::CoinType> CoinFlight::ShowerOf(int amount) {
    // The added 1 gives even an amount of 0 a shower: 0 to 9999 is one step, 25000 is three.
    const int steps = amount / kCoinsPerShowerStep + 1;
    std::vector<CoinType> coins;
    for (const auto& [type, perStep] : {std::pair{CoinType::BRONZE, 5}, {CoinType::SILVER, 3}, {CoinType::GOLD, 2}}) {
        // One step gives 5 bronze, 3 silver and 2 gold; three steps give 10, 9 and 6, as the 15
        // bronze are capped.
        coins.insert(coins.end(), std::clamp(perStep * steps, 0, kMostOfAKind), type);
    }
    return coins;
}

void CoinFlight::StartAt(Vec2 from, bool spinning) const {
    SceneObject* image = TakeImage(from);
    // With no image to be had the flight is dropped, and its `onArrival` never runs.
    if (!image) return;
    if (spinning) Spin(*image, 1);
    Fly(*image);
}

void CoinFlight::StartInShower(const UiRect& area) const {
    const Rect bounds = area.ScreenRect();
    SceneObject* image = TakeImage(bounds.Center());
    if (!image) return;
    // A quarter of the width is the largest scatter: an area 1000 wide spreads images up to 250
    // from its centre.
    const Vec2 scattered = bounds.Center() + Random::InsideUnitCircle() * (bounds.Size().x / 4);
    // Copies the flight, since the callback runs after this call has returned and the caller's
    // object may be gone by then.
    const Callback<> flyOn{*image, [image, flight = *this] {
                               Spin(*image, flight.duration);
                               flight.Fly(*image);
                           }};
    Spin(*image, kScatterTime);
    Tween::Move(*image, Vec3(scattered, 0), {.duration = kScatterTime, .easing = Easing::OutCubic, .onDone = flyOn});
}

SceneObject* CoinFlight::TakeImage(Vec2 at) const {
    const Ref<CoinEffectPooler>& pool = CoinEffectPooler::Instance;
    SceneObject* image = pool ? pool->GetPooledGameObject(static_cast<int>(type)) : nullptr;
    if (!image) return nullptr;
    // For instance, `StartAt` spins for one second even if the flight takes only half of that.
    Tween::Cancel(*image);  // a spin may outlast its flight
    image->SetActive(true);
    // Clears the angle at which an earlier spin was cut off.
    image->SetLocalRotation(kNoRotation);
    image->SetPosition(Vec3(at, 0));
    return image;
}

void CoinFlight::Fly(SceneObject& image) const {
    const Callback<> arrive{image, [&image, flight = *this] {
                                // Frees the image first, so a flight started from `onArrival` can
                                // already reuse it.
                                image.SetActive(false);
                                if (flight.counter) flight.counter->SetTrigger("Hit");
                                flight.onArrival();
                            }};
    Tween::Move(image, Vec3(to, 0), {.duration = duration, .easing = Easing::InOutCubic, .onDone = arrive});
}
