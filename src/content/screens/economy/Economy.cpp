/*
 * Assembles the economy side of the main menu by calling one builder for each feature with the
 * same frame. The lottery is made for any parent, so its ties to the menu are added here.
 */
#include "content/screens/economy/Economy.h"

#include "content/screens/economy/draws/Lottery.h"
#include "content/screens/economy/draws/WheelPage.h"
#include "content/screens/economy/rewards/Rewards.h"
#include "content/screens/economy/shops/Shops.h"
#include "content/screens/menu/MenuFrame.h"
#include "game/progression/draws/SkateboardDraw.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/input/BackButtonTarget.h"

namespace {

void AddMenuLottery(const MenuFrame& frame) {
    SkateboardDraw& lottery = AddLottery(frame.modals);
    // `AddLottery` must have run first, because it fills in `CloseBtn`.
    lottery.Object().Add<BackButtonTarget>(lottery.CloseBtn);
    frame.menu.skateboardDraw = lottery;
}

}  // namespace

void AddEconomy(const MenuFrame& frame) {
    AddBoardShop(frame);
    AddCharacterShop(frame);
    AddCoinShop(frame);
    AddWheelPage(frame);
    AddTaskPage(frame);
    AddRewardBoxes(frame);
    AddOfflineRevenue(frame);
    AddAdBalloon(frame);
    AddMenuLottery(frame);
}
