#pragma once

#include "engine/input/Input.h"
#include "game/ui/effects/CoinCollectEffect.h"

/// A development shortcut: W plays the menu's coin shower, and credits nothing.
class CoinShowerKey : public Component {
public:
    void OnFrame() override {
        if (Input::DevPressed(Key::W)) CoinCollectEffect::Instance().ShowMainUICoinEffect(1000);
    }
};
