#pragma once

#include "game/ui/menu/balances/CountingBalanceText.h"

namespace Kestrow::UI {

class TotalJewelUIText : public CountingBalanceText {
public:
    void SetJewelText();

protected:
    int Balance() const override { return dataManager->totalJewel(); }
    void ShowBalance() override { SetJewelText(); }
    void Shower(int gain, Callback<> onArrival) override;
};

}  // namespace Kestrow::UI
