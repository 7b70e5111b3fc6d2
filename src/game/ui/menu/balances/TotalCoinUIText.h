#pragma once

#include "game/ui/menu/balances/CountingBalanceText.h"

namespace Kestrow::UI {

class TotalCoinUIText : public CountingBalanceText {
public:
    void SetCoinText();

protected:
    int Balance() const override { return dataManager->totalCoin(); }
    void ShowBalance() override { SetCoinText(); }
    void Shower(int gain, Callback<> onArrival) override;
};

}  // namespace Kestrow::UI
