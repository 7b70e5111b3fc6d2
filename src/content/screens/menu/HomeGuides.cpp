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
constexpr float kBandBubbleHeight = 32;  // clear of the level tag that rises above the Riders tile
constexpr float kTilesBubbleY = 75;      // from the middle of a tile along the bottom to the middle of its band
constexpr float kTilesRight = 494;       // where the bubbles stop short of the badge on the last tile

// The finger comes down through a band above the target, with the bubble beside it from `left` to `right`. The
// target's middle lies at `middle`; all are from the left of the screen.
GuideStyle InABand(float middle, float left, float right, float bubbleY, float aim = 0) {
    return {.from = FingerFrom::Above,
            .aim = aim,
            .bubble = {(left + right) / 2 - middle, bubbleY},
            .size = {right - left, kBandBubbleHeight},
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
    guides.newBoardGuide =
        AddGuide(home, "Board Guide", frame.menu.BoardShopBtn.Get(), InABand(78, 115, kTilesRight, kTilesBubbleY));
    guides.characterGuide = AddGuide(home, "Rider Guide", frame.menu.CharacterShopBtn.Get(),
                                     InABand(206, 240, kTilesRight, kTilesBubbleY, 10));

    Button& levelUp = *frame.scene.FindFirst<CharacterShop>(Inactive::Include)->levelupBtn;
    // In the band between the rider's card and the buttons, whose middle is 64 above the button's; the button's middle
    // is 142 from the left.
    guides.levelUpGuide = AddGuide(*levelUp.Object().Parent(), "Level Up Guide", &levelUp, InABand(142, 176, 518, 64));

    SceneObject& ready = *frame.scene.FindFirst<BoxOpenOverlay>(Inactive::Include)->OpenBtn;
    Button& open = ready.At("Open Box").Require<Button>();
    // Between the chest and the button, with the finger at the button's right.
    guides.boxOpenGuide = AddGuide(*ready.Parent(), "Open Box Guide", &open,
                                   {.from = FingerFrom::Right, .bubble = {0, 72}, .size = {400, 52}});
}
