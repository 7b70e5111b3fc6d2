/*
 * Fills the home layer with its tiles, the settings button and the two offers on the right, and
 * builds the free coins dialog in the overlays. Each builder makes a button, adds click handlers
 * that call the transition or the offers, and stores what the rules need in the menu, the offers
 * or a component on the button. The builders are called in the order in which the tiles stand in
 * the row. Later steps of the menu's build read buttons stored here, so this must run before the
 * guides and the input are added.
 */
#include "content/screens/menu/MenuParts.h"
#include "engine/base/Format.h"
#include "game/data/GameDataManager.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/MenuOffers.h"
#include "game/ui/menu/buttons/MainBoardBtn.h"
#include "game/ui/menu/buttons/MainCharacterBtn.h"
#include "game/ui/menu/buttons/MainGalleryBtn.h"
#include "game/ui/menu/buttons/MainTaskBtn.h"
#include "game/ui/menu/input/BackButtonTarget.h"

using namespace widgets;

namespace {

constexpr Spot kTile = Sized(116, 92);

// Adds a handler that switches to the overlay; it doesn't replace others, so a button may do more
// on the same click. The id is captured by value because the parameter is gone when the click
// comes, while the transition is held by reference and must outlive the button's handler.
void Opens(Button& button, MainUITransition& transition, int overlay) {
    button.greysWhenOff = false;  // a drag switches them off only for a moment
    button.onClick.Add(transition, [&transition, overlay] { transition.Switch(overlay); });
}

void AddBoardsTile(const MenuFrame& frame, SceneObject& row) {
    Button& button = AddTileButton(row, "Boards", kTile, "", "menu.boards");
    Opens(button, frame.transition, MainUITransition::BOARD);
    frame.menu.BoardShopBtn = button;

    auto& effector = button.Object().Add<UIItemEffector>();
    // The first and last stops have the same colour, so there is no seam where the end of the
    // gradient meets its start.
    effector.ActivatedColors = {{{0, kCoral}, {0.33f, kViolet}, {0.66f, kTeal}, {1, kCoral}}};
    effector.Speed = 45;
    auto& shown = button.Object().Add<MainBoardBtn>();
    shown.ItemEffector = effector;
    shown.ModelViewer = AddModelView(button.Object(), "Model", Top(0, 35, 110, 68), true);
    shown.ModelContainer = shown.ModelViewer->holder;
    // The tilt is on the viewer's holder, so it applies to whatever model hangs there.
    shown.ModelContainer->SetLocalEuler({-14, 0, 0});
}

void AddRidersTile(const MenuFrame& frame, SceneObject& row) {
    Button& button = AddTileButton(row, "Riders", kTile, "riders", "menu.riders");
    Opens(button, frame.transition, MainUITransition::CHARACTER);
    frame.menu.CharacterShopBtn = button;

    SceneObject& tile = button.Object();
    auto& shown = tile.Add<MainCharacterBtn>();
    // Loads one picture for each character, in the order of `characterArray`: with three
    // characters, rider0 to rider2. Adding a character therefore calls for a picture with the next
    // number, and the list's index must keep matching the array's.
    for (size_t i = 0; i < Kestrow::GameDataManager::Instance().characterArray.size(); ++i) {
        shown.characterBtnSprites.push_back(Picture(Format("Riders/rider{0}", i)));
    }
    // The tile's own icon is reused as the rider's portrait. The lookup relies on the child being
    // named "Icon".
    shown.characterBtnImage = tile.At("Icon").Require<Image>();
    SceneObject& tag = AddPanel(tile, "Level", TopLeft(25, 3, 50, 20), {.color = kViolet, .radius = kRound}).Object();
    shown.levelText = AddLabel(tag, "Text", Inset(4, 0, 4, 0), {.size = 13, .color = kWhite});
    shown.levelupImage = Hidden(AddIcon(tile, "Level Up", TopRight(16, 16, 30, 30), "upgrade"));
    Bob(shown.levelupImage->Object(), {0, 3}, 1);
}

void AddGalleryTile(const MenuFrame& frame, SceneObject& row) {
    Button& button = AddTileButton(row, "Gallery", kTile, "gallery", "menu.gallery");
    // Unlike its neighbours this tile gets no click handler here. `MainGalleryBtn` receives the
    // button and the transition instead, so opening the gallery is its affair.
    auto& gallery = button.Object().Add<MainGalleryBtn>();
    gallery.mainUITransition = frame.transition;
    gallery.btn = button;
    gallery.notiText = Hidden(AddBadge(button.Object(), "Gallery Badge"));
    // The text and the object belong to the same badge, so showing `noti` also brings up the
    // number.
    gallery.noti = gallery.notiText->Object();
}

void AddTasksTile(const MenuFrame& frame, SceneObject& row) {
    Button& button = AddTileButton(row, "Tasks", kTile, "tasks", "menu.tasks");
    Opens(button, frame.transition, MainUITransition::TASK_SYSTEM);
    auto& tasks = button.Object().Add<MainTaskBtn>();
    // A second handler beside the one from `Opens`: a click both switches the overlay and calls
    // `OpenGame`.
    button.onClick.Add(tasks, [&tasks] { tasks.OpenGame(); });
    frame.offers.taskReceivableText = Hidden(AddBadge(button.Object(), "Task Badge"));
    frame.offers.taskReceivableImg = frame.offers.taskReceivableText->Object();
}

void AddSettingsButton(const MenuFrame& frame) {
    Button& button = AddIconButton(frame.home, "Settings", TopRight(42, 38, 54, 50), "settings", kGlass);
    button.greysWhenOff = false;
    // The capture binds to the transition itself and not to `frame`, which is gone once the menu
    // is built. Capturing `frame` by reference would leave the handler dangling.
    button.onClick.Add(frame.transition, [&transition = frame.transition] { transition.TriggerSettings(); });
    frame.menu.SettingBtn = button;
}

void AddWheelButton(const MenuFrame& frame) {
    MenuOffers& offers = frame.offers;
    Button& button = AddSideButton(frame.rightButtons, "Wheel", "wheel");
    Turn(button.Object().At("Icon"), {0, 0, -20});
    Opens(button, frame.transition, MainUITransition::LUCK_DRAM);
    // The click also tells the offers, in addition to switching to the wheel's overlay.
    button.onClick.Add(offers, [&offers] { offers.LuckyRotaryDraw(); });
    offers.luckyDrawButton = button.Object();
    offers.LuckyTurntableText = Caption(button);
    offers.LuckyMultiplesText = AddBadge(button.Object(), "Multiple", "", 44);
    offers.LuckyMultiplesText->fontSize = 14;
}

// The button, the watch button and the close button each call their own method of the offers,
// which also hold the dialog's root. Showing and hiding the dialog is thus left to them; nothing
// here opens it.
void AddFreeCoins(const MenuFrame& frame) {
    MenuOffers& offers = frame.offers;
    Button& button = AddSideButton(frame.rightButtons, "Free Coins", "coin_pack_small", "menu.free_coins");
    Rock(button.Object().At("Icon"));
    button.onClick.Add(offers, [&offers] { offers.FreeCoins(); });
    offers.FreeCoinsButton = button.Object();

    const Dialog dialog =
        AddDialog(frame.overlays, "Free Coins Panel",
                  {.size = {420, 420}, .titleKey = "menu.free_coins", .ribbon = kSun, .close = "Free Coins Close"});
    AddRays(dialog.card, Top(0, 150, 250, 250), kSun);
    Bob(AddIcon(dialog.card, "Coins", Top(0, 146, 150, 150), "coin_pack_large").Object());
    offers.FreeCoinsText = AddLabel(dialog.card, "Amount", Top(0, 266, 340, 56), {.size = 44, .icon = "coin"});
    AddButton(dialog.card, "Free Coins Watch", Bottom(0, 68, 290, 68), {.key = "menu.watch", .icon = "video"})
        .onClick.Add(offers, [&offers] { offers.FreeCoinsVideos(); });
    dialog.close->onClick.Add(offers, [&offers] { offers.FreeCoinsClose(); });
    // This is given the close button and not a handler of its own, so the closing rule is wired in
    // one place.
    dialog.root.Add<BackButtonTarget>(dialog.close);
    offers.FreeCoinsGameObject = Hidden(dialog.root);
}

}  // namespace

void AddHomeButtons(const MenuFrame& frame) {
    // Four tiles of 116 with gaps of 12 take up 500 of the 540 units, so their middles are at 78,
    // 206, 334 and 462 from the left. The menu's guides use the first two as plain numbers, so a
    // change of width, gap or order must be repeated there.
    SceneObject& row = AddRow(frame.home, "Tiles", Bottom(0, 62, 540, 92), 12);
    AddBoardsTile(frame, row);
    AddRidersTile(frame, row);
    AddGalleryTile(frame, row);
    AddTasksTile(frame, row);
    AddSettingsButton(frame);
    AddWheelButton(frame);
    AddFreeCoins(frame);
}
