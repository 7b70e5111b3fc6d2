#pragma once

#include "game/ui/menu/balances/CountingBalanceText.h"

namespace Kestrow::UI {

class TotalCoinUIText : public CountingBalanceText {
public:
    void SetCoinText();
    /// Holds the menu's counter, or lets it go: a prize is not told by the balance before it is seen.
    static void Hold(bool held);

protected:
    int Balance() const override { return dataManager->totalCoin(); }
    void ShowBalance() override { SetCoinText(); }
    void Shower(int gain, Callback<> onArrival) override;
};

}  // namespace Kestrow::UI
