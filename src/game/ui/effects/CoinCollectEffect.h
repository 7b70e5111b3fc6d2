#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "game/core/singleton/Singleton.h"
#include "game/ui/effects/CoinEffectPooler.h"

class Animator;
namespace Kestrow {
class DataManagerBase;
}
class UiRect;

/// Coins and jewels that fly across the screen to their counters. Its own rectangle fills the screen.
class CoinCollectEffect : public Singleton<CoinCollectEffect> {
public:
    Ref<UiRect> CoinDestination;
    Ref<Animator> CoinAnimator;  // optional, as is the jewels'; takes the trigger "Hit"
    Ref<UiRect> JewelDestination;
    Ref<Animator> JewelAnimator;
    float OffsetY = -20;     // of the hero's coins from the counter's centre
    float SpawnRadius = 30;  // of a burst around the hero

    /// One image from the hero, with its value over his head. Credits nothing.
    void ShowObtainCoinAnimation(CoinEffectPooler::CoinType type, std::optional<int> coinAmount = {});
    /// A burst from the hero; each coin is credited to the run as it bursts out, and lands on the counter later.
    void ShowFlipCoinAnimation(int score, const std::string& trickName);
    /// Showers from the middle of the screen. `callBack` runs for every image that arrives.
    void ShowMainUICoinEffect(int amount, Callback<> callBack = {});
    void ShowMainUIJewelEffect(int amount, Callback<> callBack = {});

    void OnCreate() override;
    void OnFrame() override;

private:
    void SingleCoinEffect(CoinEffectPooler::CoinType type);
    void FlipOrLandingCoinEffect(CoinEffectPooler::CoinType type);
    void TweenGOToUIPosition(CoinEffectPooler::CoinType type, UiRect& destination, Animator* animator,
                             Callback<> callBack);
    Vec2 GetCharacterPosInUI() const;
    Vec2 GetCoinSpawnPosInCircle() const;
    Vec2 HeroCoinTarget() const;

    Ref<Kestrow::DataManagerBase> dataManager;
};
