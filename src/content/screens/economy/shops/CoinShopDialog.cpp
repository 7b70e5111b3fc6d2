/*
 * Builds the coin shop dialog and the side button that opens it. The dialog gets one row for each
 * name key in Shop, and a row's buy button passes its entry number to the Shop component on the
 * dialog root.
 */
#include "content/screens/economy/shops/Shops.h"
#include "content/screens/menu/MenuFrame.h"
#include "engine/base/Format.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/progression/shop/Shop.h"
#include "game/progression/shop/ShopButton.h"
#include "game/ui/menu/MainUITransition.h"

using namespace widgets;

namespace {

// One index selects the picture, the pack and the name key, so the three tables must keep the same
// order. There are three pictures; an index of 3 would read past them.
void AddCoinPack(SceneObject& list, Shop& shop, int index) {
    static constexpr const char* kPictures[]{"coin_pack_small", "coin_pack_medium", "coin_pack_large"};
    const auto& pack = Kestrow::GameDataManager::kCoinPacks[index];

    SceneObject& row = AddPanel(list, Format("Coin Pack {0}", index + 1), Sized(424, 122), {.radius = 22}).Object();
    AddRays(row, Left(66, 0, 130, 130), kSun);
    // The period grows with the index, 1.5, 1.8 and 2.1, so the pictures do not bob in step.
    Bob(AddIcon(row, "Picture", Left(66, 0, 96, 96), kPictures[index]).Object(), {0, 3}, 1.5f + 0.3f * index);
    AddLabel(row, "Name", Left(213, 22, 166, 26),
             {.key = Shop::kPackNameKeys[index], .size = 19, .color = kMuted, .align = Align::Left});
    AddLabel(row, "Coins", Left(213, -14, 166, 40),
             {.text = AmountText(pack.coins), .size = 29, .align = Align::Left, .icon = "coin"});

    Button& buy = AddButton(row, "Buy", Right(68, 3, 108, 60),
                            {.color = kTeal, .text = AmountText(pack.jewels), .icon = "jewel"});
    buy.Object().Add<ShopButton>();
    // The index is copied, since it is gone when the click comes. The third row, index 2, buys
    // entry kFirstCoinEntry + 2.
    buy.onClick.Add(shop, [&shop, index] { shop.OnPurchaseClick(Shop::kFirstCoinEntry + index); });
}

}  // namespace

void AddCoinShop(const MenuFrame& frame) {
    AddSideButton(frame.leftButtons, "Shop", "shop", "shop.title")
        .onClick.Add(frame.transition, [&transition = frame.transition] { transition.TriggerShop(); });

    const Dialog dialog = AddOverlayDialog(frame, "Coin Shop", MainUITransition::SHOP,
                                           {.size = {470, 476}, .titleKey = "shop.title", .ribbon = kSun});
    auto& shop = dialog.root.Add<Shop>();
    SceneObject& list = AddColumn(dialog.card, "Packs", Inset(0, 56, 0, 22), 12);
    for (int index = 0; index < std::ssize(Shop::kPackNameKeys); ++index) AddCoinPack(list, shop, index);
}
