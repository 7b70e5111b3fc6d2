/*
 * Sets up the flying coins and jewels: a pooler with four image templates and the effect sit on
 * one object, and the icons they fly to get an animator that bounces on the trigger "Hit".
 */
#include "content/screens/common/CoinFlights.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "game/ui/effects/CoinCollectEffect.h"

using namespace widgets;

namespace {

// The lambda copies its captures because it may run long after this call. Of the icon only the
// pointer is copied, so pass a string literal or other text that outlives the template.
Template FlyingImage(std::string name, const char* icon, float size) {
    return {std::move(name), [=](SceneObject& image) {
                SetSpot(image, Sized(size, size));
                image.Add<Image>().sprite = Picture(icon);
            }};
}

}  // namespace

CoinCollectEffect& AddCoinFlights(SceneObject& canvas, const Label& coinPill, const Label* jewelPill) {
    SceneObject& flights = AddRect(canvas, "Coin Flights");
    auto& pool = flights.Add<CoinEffectPooler>();
    pool.Parent = flights;
    pool.CoinPrefabs = {FlyingImage("Bronze", "coin", 28), FlyingImage("Silver", "coin", 34),
                        FlyingImage("Gold", "coin", 42), FlyingImage("Jewel", "jewel", 38)};

    auto& effect = flights.Add<CoinCollectEffect>();
    effect.OffsetY = 0;
    effect.SpawnRadius = 60;
    SceneObject& coins = MakeLandingSpot(coinPill);
    // Without a jewel pill the jewels reuse the coins' spot. A second MakeLandingSpot on the same
    // pill would add a second Animator to its icon.
    SceneObject& jewels = jewelPill ? MakeLandingSpot(*jewelPill) : coins;
    effect.CoinDestination = coins.Require<UiRect>();
    effect.CoinAnimator = coins.Require<Animator>();
    effect.JewelDestination = jewels.Require<UiRect>();
    effect.JewelAnimator = jewels.Require<Animator>();
    return effect;
}

SceneObject& MakeLandingSpot(const Label& pill) {
    // Relies on the pill's layout: the label's parent must have a child named "Icon".
    SceneObject& icon = pill.Object().Parent()->At("Icon");
    icon.Add<Animator>(screen_clips::OnTrigger("Hit", screen_clips::Bump(1.3f)));
    return icon;
}
