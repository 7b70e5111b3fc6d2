#include "content/screens/common/Guides.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/ui/Button.h"
#include "game/progression/boxes/BoxOpenOverlay.h"
#include "game/progression/shop/CharacterShop.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuGuides.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

// Each guide lies in the clear space beside its button: the tiles along the bottom and the rider's level-up button
// each have a free band above them, which the finger comes down through with the bubble beside it.
namespace {

constexpr float kBandFinger = 40;        // the side of a hand that fits in a band
constexpr float kBandBubbleY = 75;       // from the middle of a tile along the bottom, in its band
constexpr float kBandBubbleHeight = 32;  // clear of the level tag that rises above the Riders tile
constexpr float kTilesRight = 494;       // where the bubbles stop short of the badge on the last tile

// A bubble in the band above a tile, from `left` to the tiles' right end, with the target's middle at `middle`.
GuideStyle InTheBand(float middle, float left, float aim = 0, float bubbleY = kBandBubbleY) {
    return {.from = FingerFrom::Above,
            .aim = aim,
            .bubble = {(left + kTilesRight) / 2 - middle, bubbleY},
            .size = {kTilesRight - left, kBandBubbleHeight},
            .finger = kBandFinger};
}

}  // namespace

void AddMenuGuides(const MenuFrame& frame) {
    auto& guides = frame.menu.Object().Add<MenuGuides>();
    SceneObject& home = frame.home;
    // Below the heading and right of the balloon, short of the free coins on the right.
    guides.boxGuide = AddGuide(home, "Box Guide", &frame.leftButtons.At("Boxes").Require<Button>(),
                               {.from = FingerFrom::Right, .bubble = {234, -84}, .size = {345, 64}});
    // The play button's middle lies 91 above the band.
    guides.firstStartGuide =
        AddGuide(home, "Start Guide", nullptr,
                 {.from = FingerFrom::Right, .bubble = {0, -91}, .size = {360, kBandBubbleHeight}});
    // The Boards tile's middle is 78 from the left, the Riders tile's 206; the finger keeps clear of the level tag
    // and the level-up arrow at the top of the Riders tile.
    guides.newBoardGuide = AddGuide(home, "Board Guide", frame.menu.BoardShopBtn.Get(), InTheBand(78, 115));
    guides.characterGuide = AddGuide(home, "Rider Guide", frame.menu.CharacterShopBtn.Get(), InTheBand(206, 240, 10));

    Button& levelUp = *frame.scene.FindFirst<CharacterShop>(Inactive::Include)->levelupBtn;
    // Between the values and the button, over the card's lower margin; its middle is 142 from the left.
    GuideStyle levelUpStyle = InTheBand(142, 176, 0, 65);
    levelUpStyle.size.x += 518 - kTilesRight;
    levelUpStyle.bubble.x += (518 - kTilesRight) / 2;
    guides.levelUpGuide = AddGuide(*levelUp.Object().Parent(), "Level Up Guide", &levelUp, levelUpStyle);

    SceneObject& ready = *frame.scene.FindFirst<BoxOpenOverlay>(Inactive::Include)->OpenBtn;
    Button& open = ready.At("Open Box").Require<Button>();
    // Between the chest and the button, with the finger at the button's right.
    guides.boxOpenGuide = AddGuide(*ready.Parent(), "Open Box Guide", &open,
                                   {.from = FingerFrom::Right, .bubble = {0, 72}, .size = {400, 52}});
}
