/*
 * Builds the board shop page: a carousel of boards, a card with values, and the level-up and
 * select buttons under it. The BoardShop component on the page root joins them, as the builders
 * store their widgets in its fields and the buy and equip buttons call its methods. Carousel items
 * come from BuildBoardItem, passed on as a prefab, and each has its own UIItemEffector and an
 * animator that follows the focus.
 */
#include "content/screens/common/ScreenClips.h"
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/shops/ShopParts.h"
#include "content/screens/economy/shops/Shops.h"
#include "content/screens/menu/MenuFrame.h"
#include "game/progression/missions/LevelStarsTool.h"
#include "game/progression/shop/BoardShop.h"
#include "game/progression/shop/SelectButton.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/menu/MainUITransition.h"

using namespace widgets;

namespace {

/// The board in focus grows, and its ability appears under it.
const std::shared_ptr<const AnimatorController>& BoardFocusMotion() {
    // Made once, on the first call, and then shared by all items. It is const because a change for
    // one item would show in every other.
    static const auto controller = [] {
        // The scale has a single key, so the growth from 0.6 to 1 comes from the cross-fade of
        // 0.18 s between the states, not from the clip. The info does move within the clip: in the
        // focused pose it fades from 0 to 1 over 0.2 s, and in the other it stays at 0.
        const auto pose = [](float scale, float infoAlpha) {
            return AnimationClip{.length = 0.2f}
                .UniformScale("Stand", {{0, scale}})
                .Value("Info", screen_clips::SetGroupAlpha, {{0, 0}, {0.2f, infoAlpha}});
        };
        // One flag drives both directions: IsOn leads to Focused, and clearing it leads back to
        // Aside.
        return std::make_shared<const AnimatorController>(AnimatorController{
            .states = {{"Aside", pose(0.6f, 0)}, {"Focused", pose(1, 1)}},
            .transitions = {{.from = "Aside", .to = "Focused", .flag = "IsOn", .fade = 0.18f},
                            {.from = "Focused", .to = "Aside", .flag = "IsOn", .flagValue = false, .fade = 0.18f}}});
    }();
    return controller;
}

// The children named "Stand" and "Info" are the targets of the tracks in BoardFocusMotion.
// Renaming one here without the other would leave its track with nothing to move.
void BuildBoardItem(SceneObject& item) {
    SetSpot(item, Sized(BoardShop::itemWidth, 440));
    auto& effector = item.Add<UIItemEffector>();
    effector.LockedColor = Rgb(0x8A96C8);
    // The first and last colours are equal, so the gradient has no seam where it starts over.
    effector.ActivatedColors = {{{0, kCoral}, {0.25f, kSun}, {0.5f, kTeal}, {0.75f, kViolet}, {1, kCoral}}};

    SceneObject& stand = AddRect(item, "Stand", Mid(0, 22, 312, 312));
    const ModelView& view = AddModelView(stand, "Model", Whole(), true);
    // The turns are split over nested objects: the holder tilts the board, "Slant" adds a fixed 14
    // degrees, and the inner "Rotator" is left free for the effector to turn without upsetting the
    // other two.
    view.holder->SetLocalEuler({-68, 0, 0});
    effector.Rotator = view.holder->AddChild("Slant", {.rotation = {0, 14, 0}}).AddChild("Rotator");
    effector.LockIcon = AddIcon(stand, "Lock", Mid(0, 0, 64, 64), "lock");

    // A group rather than a plain panel, since its alpha fades the background and both labels
    // together.
    SceneObject& info = AddGroup(item, "Info", Bottom(0, 44, 330, 44)).Object();
    MakePanel(info, {.color = kInk.WithAlpha(0.72f), .radius = kRound});
    effector.AbilityName =
        AddLabel(info, "Ability", Inset(20, 0, 78, 0), {.size = 19, .color = kWhite, .align = Align::Left});
    // The value covers 18 to 76 from the right edge, and the ability label stops at 78, so long
    // names do not run into it.
    effector.AbilityValue = AddLabel(info, "Value", Right(47, 0, 58, 40), {.color = kSun, .align = Align::Right});
    effector.InfoPanelAnim = item.Add<Animator>(BoardFocusMotion());
}

void AddBoardStars(SceneObject& card, BoardShop& shop) {
    SceneObject& well =
        AddPanel(card, "Rarity", Top(0, 0, 200, 44), {.color = kViolet, .radius = kRound, .lip = 4}).Object();
    SceneObject& row = AddRow(well, "Stars", Whole(), 5);
    for (int star = 0; star < 5; ++star) AddIcon(row, "Star", Sized(28, 28), "star_glyph");
    shop.levelStarsTool = row.Add<LevelStarsTool>();
}

void AddBoardCard(SceneObject& body, BoardShop& shop) {
    SceneObject& card = AddCard(body, "Card", Bottom(0, 258, 496, 250));
    AddBoardStars(card, shop);
    shop.LevelTxt = AddLevelTag(card, TopLeft(64, 60, 92, 38));
    shop.BoardName = AddLabel(card, "Name", Top(0, 60, 262, 44), {.size = 34});
    shop.IndexText =
        AddLabel(card, "Index", TopRight(60, 60, 80, 30), {.size = 20, .color = kMuted, .align = Align::Right});
    // The two tiles are 64 high and centred at 122 and 50, so they cover 90 to 154 and 18 to 82,
    // with a gap of 8.
    shop.levelCoinRewardValue = AddValueTile(card, "Multiplier", Bottom(0, 122, 460, 64), "coin", "boards.multiplier");
    shop.rectRewardValue = AddValueTile(card, "Earnings", Bottom(0, 50, 460, 64), "hourglass", "boards.earnings");
}

void AddBoardButtons(SceneObject& body, BoardShop& shop) {
    Button& levelUp = AddLevelUpButton(body);
    shop.levelUpBtn = levelUp;
    shop.levelUpText = Caption(levelUp);
    shop.levelUpText->Object().name = "Level up text";
    shop.levelUpColorNormal = kTeal;
    shop.levelUpColorMax = kSun;
    // A child of the level-up button that reaches one unit past it on every side, so that no rim
    // of the button shows around the lock. It is not hidden here; showing it is up to the shop.
    shop.lockObj =
        AddPanel(levelUp.Object(), "lock", Whole(-1), {.color = Rgb(0x9AA6CC), .radius = 22, .lip = 7}).Object();
    AddIcon(*shop.lockObj, "Icon", Mid(0, 0, 44, 44), "lock");

    shop.SelectButton = AddSelectButton(
        body, shop, [&shop] { shop.OnPurchase(); }, [&shop] { shop.OnEquip(); });
    // Takes the same place as the select button, so the shop should show one or the other.
    shop.luckDescText = AddPanel(body, "Where To Win", kShopRightButton, {.color = kWhite, .radius = 22}).Object();
    AddIcon(*shop.luckDescText, "Icon", Left(36, 0, 48, 48), "trophy");
    AddLabel(*shop.luckDescText, "Text", Inset(66, 6, 10, 6), {.size = 18, .align = Align::Left, .wrap = true});
}

}  // namespace

void AddBoardShop(const MenuFrame& frame) {
    const MenuPage page = AddOverlayPage(frame, "Board Shop", MainUITransition::BOARD, "menu.boards");
    auto& shop = page.root.Add<BoardShop>();
    shop.PopupObject = frame.popup;
    shop.ScrollBoardPrefab = {"Board Item", BuildBoardItem};
    AddShopStage(page.body, shop,
                 {.itemName = "Board", .spot = Top(0, 198, 540, 396), .itemWidth = BoardShop::itemWidth});
    AddBoardCard(page.body, shop);
    AddBoardButtons(page.body, shop);
}
