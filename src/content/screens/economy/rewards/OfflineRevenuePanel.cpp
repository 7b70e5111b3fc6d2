/*
 * Builds the hidden dialog that shows an amount and a time and lets the player take the reward
 * once or doubled. An OfflineRevenue component on the dialog root is given both labels to fill,
 * and the two buttons call back into it. The finished dialog is handed over through frame.offers.
 */
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/rewards/Rewards.h"
#include "content/screens/menu/MenuFrame.h"
#include "game/progression/offers/OfflineRevenue.h"
#include "game/ui/menu/MenuOffers.h"
#include "game/ui/menu/input/BackButtonTarget.h"

using namespace widgets;

void AddOfflineRevenue(const MenuFrame& frame) {
    const Dialog dialog =
        AddDialog(frame.overlays, "Offline Revenue", {.size = {440, 590}, .titleKey = "rewards.welcome_back"});
    auto& revenue = dialog.root.Add<OfflineRevenue>();
    SceneObject& card = dialog.card;
    AddRays(card, Top(0, 214, 290, 290), kSun);
    AddLabel(card, "Reason", Top(0, 84, 380, 60), {.key = "rewards.boards_earned", .size = 21, .wrap = true});
    Bob(PopIn(AddIcon(card, "Coins", Top(0, 208, 170, 170), "coin_pack_large").Object(), 0.15f));
    revenue.CoinText = AddLabel(card, "Amount", Top(0, 326, 360, 60), {.size = 48, .icon = "coin"});
    PopIn(revenue.CoinText->Object(), 0.3f);
    revenue.TimeText = AddLabel(card, "Time", Top(0, 374, 240, 28), {.size = 20, .color = kMuted, .icon = "hourglass"});

    Button& twice = AddButton(card, "Offline Double", Bottom(0, 144, 320, 70),
                              {.color = kSun, .key = "rewards.take_double", .icon = "video"});
    Pulse(twice.Object(), 0.04f);
    twice.onClick.Add(revenue, [&revenue] { revenue.DoubleReceive(); });
    Button& take = AddButton(card, "Offline Receive", Bottom(0, 60, 320, 62), {.key = "rewards.take"});
    take.onClick.Add(revenue, [&revenue] { revenue.Receive(); });
    AddConfetti(dialog.root, Mid(0, 90, 0, 0));
    // The back button is tied to the plain take button, not to the doubled one.
    dialog.root.Add<BackButtonTarget>(take);
    // Hidden before it is handed over, so that building the menu does not show the dialog.
    frame.offers.offlineRevenue = Hidden(dialog.root);
}
