#include "game/ui/menu/balances/TotalJewelUIText.h"

#include "engine/ui/Label.h"
#include "game/core/text/NumberTexts.h"
#include "game/ui/effects/CoinCollectEffect.h"

namespace Kestrow::UI {

void TotalJewelUIText::SetJewelText() {
    text->text = AmountText(Balance());
}

void TotalJewelUIText::Shower(int gain, Callback<> onArrival) {
    CoinCollectEffect::Instance().ShowMainUIJewelEffect(gain, std::move(onArrival));
}

}  // namespace Kestrow::UI
