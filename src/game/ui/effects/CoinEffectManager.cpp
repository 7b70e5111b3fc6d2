/*
 * Launches a coin shower from the centre of `OwnRect` to the counter, giving each coin its own
 * random flight time so that they arrive apart.
 */
#include "game/ui/effects/CoinEffectManager.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/UiRect.h"
#include "game/ui/effects/CoinFlight.h"

void CoinEffectManager::ShowMainUICoinEffect(int amount, Callback<> callBack) {
    const Vec2 counter = CoinDestination->ScreenRect().Center();
    for (CoinFlight::CoinType type : CoinFlight::ShowerOf(amount)) {
        CoinFlight{type, counter, Random::Range(0.5f, 1), CoinAnimator, callBack}.StartInShower(*OwnRect);
    }
}

void CoinEffectManager::OnFrame() {
    // Development aid; 1000 is within the first step of `ShowerOf` and gives ten coins.
    if (Input::DevPressed(Key::W)) ShowMainUICoinEffect(1000);
}
