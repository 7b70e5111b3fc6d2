/*
 * Turns a shop entry into a coin pack and asks for confirmation before buying it.
 */
#include "game/progression/shop/Shop.h"

#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/ui/common/UIPopup.h"

using Kestrow::GameDataManager;

void Shop::OnPurchaseClick(int entry) {
    Log::Info(Format("Purchase Item : {0}", entry));
    // Entries 4 to 6 become 0 to 2, which index both the name keys and the packs.
    const int index = entry - kFirstCoinEntry;
    if (index < 0 || index >= std::ssize(kPackNameKeys)) return;

    const GameDataManager::CoinPack& pack = GameDataManager::kCoinPacks[index];
    if (GameDataManager::Instance().totalJewel() < pack.jewels) {
        return UIPopup::Instance().ShowPopup({.Text = Tr("t030"), .FirstBtnStr = Tr("t023")});
    }
    // Runs only from the popup's second button; the first has no action of its own.
    const auto buy = [id = pack.id] { GameDataManager::Instance().BuyCoinBox(id); };
    UIPopup::Instance().ShowPopup({.Text = Tr(kPackNameKeys[index]),
                                   .FirstBtnStr = Tr("t023"),
                                   .SecondBtnStr = Tr("t022"),
                                   .SecondButtonAction = {*this, buy}});
}
