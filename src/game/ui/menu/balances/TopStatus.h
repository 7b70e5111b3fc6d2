#pragma once

#include "engine/ui/Label.h"
#include "game/data/GameDataManager.h"

/// A status bar that shows the coins once, as they are when it starts.
class TopStatus : public Component {
public:
    Ref<Label> CoinText;

    void UpdateUI() {}
    void OnStart() override { CoinText->text = Kestrow::GameDataManager::Instance().GetTotalCoin(); }
};
