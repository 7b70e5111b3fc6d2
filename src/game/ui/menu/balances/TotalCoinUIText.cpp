#include "game/ui/menu/balances/TotalCoinUIText.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/data/GameDataManager.h"
#include "game/ui/effects/CoinCollectEffect.h"

namespace Kestrow::UI {

void TotalCoinUIText::SetCoinText() {
    text->text = GameDataManager::Instance().GetTotalCoin();
}

void TotalCoinUIText::Hold(bool held) {
    if (auto* counter = Scene::Active().FindFirst<TotalCoinUIText>()) counter->SetHeld(held);
}

void TotalCoinUIText::Shower(int gain, Callback<> onArrival) {
    CoinCollectEffect::Instance().ShowMainUICoinEffect(gain, std::move(onArrival));
}

}  // namespace Kestrow::UI
