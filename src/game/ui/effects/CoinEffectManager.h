#pragma once

#include "engine/base/Callback.h"
#include "game/core/singleton/Singleton.h"

class Animator;
class UiRect;

/// A silent coin shower, for scenes that need nothing else of `CoinCollectEffect`.
class CoinEffectManager : public Singleton<CoinEffectManager> {
public:
    Ref<UiRect> CoinDestination;
    Ref<UiRect> OwnRect;
    Ref<Animator> CoinAnimator;

    /// `callBack` runs for every coin that arrives.
    void ShowMainUICoinEffect(int amount, Callback<> callBack = {});

    void OnFrame() override;
};
