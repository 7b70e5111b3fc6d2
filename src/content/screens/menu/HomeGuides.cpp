#include "content/screens/common/Guides.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/ui/Button.h"
#include "game/progression/boxes/BoxOpenOverlay.h"
#include "game/progression/shop/CharacterShop.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MenuGuides.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

// The bubbles of the guides on the carousel lie low over the stage's model, or over the box button's row.
namespace {

constexpr float kTilesBubbleY = 300;  // from the middle of a tile along the bottom

}  // namespace

void AddMenuGuides(const MenuFrame& frame) {
    auto& guides = frame.menu.Object().Add<MenuGuides>();
    SceneObject& home = frame.home;
    guides.boxGuide = AddGuide(home, "Box Guide", &frame.leftButtons.At("Boxes").Require<Button>(),
                               {.from = FingerFrom::Right, .bubble = {200, -74}, .size = {380, 64}});
    guides.firstStartGuide = AddGuide(home, "Start Guide", nullptr, {.from = FingerFrom::Right, .bubble = {0, 200}});
    guides.newBoardGuide = AddGuide(home, "Board Guide", frame.menu.BoardShopBtn.Get(),
                                    {.from = FingerFrom::Above, .bubble = {192, kTilesBubbleY}, .size = {400, 64}});
    guides.characterGuide = AddGuide(home, "Rider Guide", frame.menu.CharacterShopBtn.Get(),
                                     {.from = FingerFrom::Above, .bubble = {64, kTilesBubbleY}});

    Button& levelUp = *frame.scene.FindFirst<CharacterShop>(Inactive::Include)->levelupBtn;
    guides.levelUpGuide = AddGuide(*levelUp.Object().Parent(), "Level Up Guide", &levelUp,
                                   {.from = FingerFrom::Above, .bubble = {50, 160}});

    SceneObject& ready = *frame.scene.FindFirst<BoxOpenOverlay>(Inactive::Include)->OpenBtn;
    Button& open = ready.At("Open Box").Require<Button>();
    guides.boxOpenGuide =
        AddGuide(*ready.Parent(), "Open Box Guide", &open, {.from = FingerFrom::Right, .bubble = {0, 96}});
}
