/*
 * Builds the rider shop page: a carousel of riders on podiums, a card with level, gauge and
 * values, and the buttons below. The CharacterShop component on the page root holds the widgets
 * that change and receives the buy and equip clicks. The carousel and the buttons come from the
 * shared shop parts, while the items are made from BuildRiderItem, passed on as a prefab.
 */
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/shops/ShopParts.h"
#include "content/screens/economy/shops/Shops.h"
#include "content/screens/menu/MenuFrame.h"
#include "game/data/records/CharacterData.h"
#include "game/progression/shop/CharacterShop.h"
#include "game/progression/shop/SelectButton.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/menu/MainUITransition.h"

using namespace widgets;

namespace {

void BuildRiderItem(SceneObject& item) {
    constexpr float kUnitsAMetre = 158;  // the same for all, so that their builds differ

    SetSpot(item, Sized(CharacterShop::itemWidth, 400));
    AddIcon(item, "Podium", Bottom(0, 44, 236, 84), "economy/podium");
    SceneObject& view = AddRect(item, "Model");
    view.Add<ModelView>();
    // The scale turns model units into screen units: a rider 1.8 high is drawn about 284 high,
    // within the item's 400.
    item.Add<UIItemEffector>().Rotator =
        view.AddChild("Rotator", {.position = {0, -144, 0}, .rotation = {-9, 0, 0}, .scale = Vec3(kUnitsAMetre)});
}

// Lays two equal rows over each other, faint sockets below and solid steps above, and returns just
// the steps. The sockets thus stay visible wherever a step is not shown.
SceneObject& AddLevelGauge(SceneObject& card) {
    SceneObject& track = AddPanel(card, "Gauge", Top(0, 131, 460, 26), {.color = kInk, .radius = 10}).Object();
    const auto addSteps = [&](std::string name, Color color) -> SceneObject& {
        SceneObject& row = AddRow(track, std::move(name), Whole(), 3);
        // The loop includes maxLevel itself, so a row has one step more than that number: a
        // maxLevel of 3 would give four. The track of 460 has room for 37 steps, as 37 × 9.4 + 36
        // × 3 = 455.8.
        for (int level = 0; level <= CharacterData::maxLevel; ++level) {
            AddPanel(row, "Step", Sized(9.4f, 14), {.color = color, .radius = 3});
        }
        return row;
    };
    addSteps("Sockets", kWhite.WithAlpha(0.12f));
    return addSteps("Steps", kWhite);
}

// The card keeps a band clear above the buttons, for the guide that points at the level-up button.
void AddRiderCard(SceneObject& body, CharacterShop& shop) {
    SceneObject& card = AddCard(body, "Card", Bottom(0, 307, 496, 292));
    shop.levelTitle = AddLevelTag(card, TopLeft(74, 34, 112, 38));
    shop.CharacterName = AddLabel(card, "Name", Top(0, 34, 220, 44), {.size = 34});
    shop.infoBtn = AddRoundButton(card, "Rider Info", TopRight(40, 32, 44, 44), "info", kSky);
    shop.detailText = AddLabel(card, "Detail", Top(0, 87, 450, 52), {.size = 19, .color = kMuted, .wrap = true});
    shop.levelGuageParent = AddLevelGauge(card);

    constexpr Spot kValue = Sized(226, 58);
    // The four tiles fill the grid exactly: 2 × 226 + 8 = 460 across and 2 × 58 + 8 = 124 down. A
    // change to the tile size or the gap needs a new grid size.
    SceneObject& values = AddGrid(card, "Values", Bottom(0, 78, 460, 124), 2, 8);
    shop.healthValue = AddValueTile(values, "Health", kValue, "heart", "riders.health");
    shop.defenseValue = AddValueTile(values, "Defense", kValue, "shield", "riders.defense");
    shop.ComboCoinValue = AddValueTile(values, "Combo", kValue, "coin", "riders.combo");
    shop.abilityValue = AddValueTile(values, "Ability", kValue, "star", "");
    // The shop gets the title of this tile as well as its value, so both can change. The lookup
    // depends on the tile's name, "Ability".
    shop.abilityTitle = values.At("Ability/Title").Require<Label>();
}

}  // namespace

void AddCharacterShop(const MenuFrame& frame) {
    const MenuPage page =
        AddOverlayPage(frame, "Rider Shop", MainUITransition::CHARACTER, "menu.riders", Rgb(0x5B48E0), Rgb(0xE3D4FB));
    auto& shop = page.root.Add<CharacterShop>();
    shop.PopupObject = frame.popup;
    shop.ScrollBoardPrefab = {"Rider Item", BuildRiderItem};
    shop.levelUpColorNormal = kTeal;
    shop.levelUpColorMax = kSun;
    AddShopStage(
        page.body, shop,
        {.itemName = "Rider", .spot = Top(0, 175, 540, 350), .itemWidth = CharacterShop::itemWidth, .leadingItems = 1});
    AddRiderCard(page.body, shop);

    // The button must be stored before the next line, which reads it back to find its caption.
    shop.levelupBtn = AddLevelUpButton(page.body);
    shop.levelupBtnText = Caption(*shop.levelupBtn);
    // The lock has the same place as the level-up button and starts hidden, so the level-up button
    // is what shows at first.
    shop.lockBtn = Hidden(AddIconButton(page.body, "Rider Lock", kShopLeftButton, "lock", Rgb(0x9AA6CC)));
    shop.SelectButton = AddSelectButton(
        page.body, shop, [&shop] { shop.OnPurchase(); }, [&shop] { shop.OnEquip(); });
}
