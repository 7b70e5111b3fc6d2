/*
 * Builds all that belongs to the reward boxes: the round button in the menu, the page where a box
 * is chosen, waited for and opened, and the dialog that explains the kinds. `BoxOpenOverlay` sits
 * on the page's root and is handed the parts for each stage of a box, which mostly share the same
 * place on the page. A box's type, from 0 to `AdBox::kTypeCount` - 1, is the index that ties
 * icons, names, models and slots together.
 */
#include "content/models/props/BirdModels.h"
#include "content/models/rewards/Treasure.h"
#include "content/screens/common/Overlays.h"
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/rewards/Rewards.h"
#include "content/screens/menu/MenuFrame.h"
#include "engine/base/Format.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/text/NumberTexts.h"
#include "game/progression/boxes/BoxOpenButton.h"
#include "game/progression/boxes/BoxOpenOverlay.h"
#include "game/progression/shop/UIItemEffector.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/effects/OpenEffect.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/input/BackButtonTarget.h"

using namespace widgets;

namespace {

// In the order of the types, the same as in `BoxOpenOverlay::kNames` and `models::RewardBox`.
constexpr const char* kBoxIcons[AdBox::kTypeCount]{"box_wood", "box_silver", "box_gold", "box_magic"};
constexpr Color kBoxLight = Rgb(0xFFE699);
// In the page's body.
constexpr Spot kBoxAction = Bottom(0, 250, 320, 74);
constexpr Spot kBoxRays = Top(0, 310, 640, 640);

/// Seen from a little above.
ModelView& AddBoxView(SceneObject& parent, const Spot& spot) {
    // The tilt is on the holder, so any model put into it is shown at the same angle.
    ModelView& view = AddModelView(parent, "Model", spot);
    view.holder->SetLocalEuler({-16, 0, 0});
    return view;
}

void ShowBoxesIn(ADBoxDisplay& display, ModelView& view) {
    // The menu's button and the page both show boxes in this way. Each needs a prefab for every
    // type, since either may have to show any of them.
    display.ModelViewer = view;
    display.ModelContainer = view.holder;
    for (int type = 0; type < AdBox::kTypeCount; ++type) display.BoxPrefabs[type] = models::RewardBox(type);
}

void AddBoxButton(const MenuFrame& frame) {
    // The caption starts out empty and is handed to the button's script at the end as its time
    // text.
    Button& button = AddSideButton(frame.leftButtons, "Boxes", "");
    button.onClick.Add(frame.transition, [&transition = frame.transition] { transition.TriggerBox(); });
    SceneObject& disc = button.Object();
    auto& box = disc.Add<BoxOpenButton>();
    AddPanel(disc, "Track", Whole(), {.color = kTrack, .radius = kRound, .ring = 5});
    // The same ring as the track and on top of it, so the radial fill covers as much of the track
    // as has been reached.
    box.ProgressImage = AddPanel(disc, "Progress", Whole(), {.radius = kRound, .ring = 5});
    box.ProgressImage->fill = Image::Fill::Radial;
    box.ProgressColor = kViolet;
    box.CompleteColor = kSun;
    ShowBoxesIn(box, AddBoxView(disc, Mid(0, 1, 50, 44)));
    box.BadgeImage = AddIcon(disc, "Ready", TopRight(3, 5, 30, 30), "star");
    Pulse(box.BadgeImage->Object(), 0.2f);
    // Takes its sprite from the badge, which therefore has to exist by now.
    box.CompleteSprite = box.BadgeImage->sprite;
    box.TimeText = Caption(button);
}

void AddBoxSlot(SceneObject& row, BoxOpenOverlay& overlay, int type) {
    // Four slots of 116 with three gaps of 13 take 503 of the row's 540 units.
    SceneObject& slot =
        AddPanel(row, Format("Box Slot {0}", type), Sized(116, 124), {.color = kWhite, .radius = 22, .lip = 6})
            .Object();
    overlay.BoxBtns[type] = MakeButton(slot);
    // This mark, the time bubble and the ready mark are not handed to the overlay. Only the names,
    // which it defines itself, connect them, so they must be kept.
    AddPanel(slot, BoxOpenOverlay::kSelectedMark, Inset(-5, -5, -5, -10), {.color = kSun, .radius = 27, .ring = 6});
    SceneObject& well = AddPanel(slot, "Well", Top(0, 50, 100, 84)).Object();
    // A pale picture behind the model, which shows when the model in front is switched off.
    AddIcon(well, "Missing", Mid(0, -2, 46, 46), kBoxIcons[type], kMuted.WithAlpha(0.25f));
    overlay.BoxesModelContainer[type] = AddBoxView(well, Mid(0, -2, 96, 78)).holder;
    models::RewardBox(type).Instantiate({.parent = overlay.BoxesModelContainer[type]});
    AddLabel(slot, "Name", Bottom(0, 17, 104, 24), {.key = BoxOpenOverlay::kNames[type], .size = 17});

    SceneObject& bubble =
        AddPanel(slot, BoxOpenOverlay::kTimeBubble, Top(0, -8, 96, 28), {.color = kInk, .radius = kRound}).Object();
    AddLabel(bubble, "Time", Inset(6, 0, 6, 0), {.size = 16, .color = kWhite});
    // Lies exactly over the time bubble, as a box is either waiting or ready.
    SceneObject& ready =
        AddPanel(slot, BoxOpenOverlay::kReadyMark, Top(0, -8, 96, 28), {.color = kTeal, .radius = kRound}).Object();
    AddCaption(Bob(PopIn(ready), {0, 2}, 1), "Text", {.key = "rewards.ready", .size = 16});
}

/// The large box, with what surrounds it while it is ready and once it is open.
void AddBoxStage(SceneObject& body, BoxOpenOverlay& overlay) {
    // Glow and rays come first and stay behind the box at every stage.
    AddIcon(body, "Glow", Top(0, 310, 560, 560), "effects/glow", kWhite.WithAlpha(0.45f));
    AddRays(body, kBoxRays, kBoxLight.WithAlpha(0.3f));

    SceneObject& ready = AddRect(body, "Ready");
    AddTwinkles(ready, Top(0, 320, 440, 320));
    // The box itself and the button below it do the same, so a tap on either opens it.
    const auto open = [&overlay] { overlay.OnBoxOpenClick(); };
    MakeButton(AddRect(ready, "Ready Box", Top(0, 320, 300, 260))).onClick.Add(overlay, open);
    Button& button = AddButton(ready, "Open Box", kBoxAction, {.color = kSun, .key = "rewards.open", .icon = "unlock"});
    Pulse(SlideIn(button.Object(), {0, -30}));
    button.onClick.Add(overlay, open);
    // The whole group is handed over, not just the button, so sparkles and tap area come and go
    // with it.
    overlay.OpenBtn = ready;

    SceneObject& reward = Hidden(AddRect(body, "Reward"));
    AddIcon(reward, "Glow", kBoxRays, "effects/glow", kBoxLight);
    AddTwinkles(reward, Top(0, 320, 440, 340));
    // Goes off whenever the hidden reward is activated, so it needs no call of its own.
    AddConfetti(reward, Top(0, 380, 0, 0));
    overlay.AbilityText = AddHeadline(reward, "Ability", Top(0, 122, 460, 36), {.size = 24});
    // Takes the place of the open button, so the next step is always under the same finger.
    overlay.OKButton = AddButton(reward, "Box Reward OK", kBoxAction, {.key = "OK", .icon = "check"});
    PopIn(overlay.OKButton->Object(), 0.4f);
    // Sits on the reward, so the back button stands for OK while that is active.
    reward.Add<BackButtonTarget>(overlay.OKButton);
    overlay.OKBtnPanel = reward;

    // Added after both groups, so the model is drawn in front of their glow and sparkles.
    ModelView& view = AddBoxView(AddRect(body, "Stage", Top(0, 185, 0, 0)), Mid(0, 0, 370, 300));
    ShowBoxesIn(overlay, view);
    overlay.ItemEffector = view.Object().Add<UIItemEffector>();
    overlay.ItemEffector->ActivatedColors = {{{0, kCoral}, {1, kViolet}}};
    // Each prefab is a name with a function that fits out a new object.
    overlay.GoldPrefab = {"Coin Heap", [](SceneObject& heap) { heap.Add<MeshRenderer>(models::CoinHeap().Build()); }};
    overlay.GemPrefab = {"Jewel", [](SceneObject& jewel) { jewel.Add<MeshRenderer>(models::Jewel().Build()); }};
}

void AddBoxInfo(const MenuFrame& frame, SceneObject& header, BoxOpenOverlay& overlay) {
    overlay.InfoBtn = AddIconButton(header, "Box Info", Right(48, 0, 62, 56), "help");
    const Dialog dialog = AddDialog(frame.modals, "Box Info Panel",
                                    {.size = {450, 540}, .titleKey = "rewards.boxes", .close = "Box Info Close"});
    AddLabel(dialog.card, "Help", Top(0, 112, 390, 120), {.key = "rewards.box_help", .size = 20, .wrap = true});
    // The four rows of 74 take 296 of the 330 units and leave 34 for the gaps.
    SceneObject& list = AddColumn(dialog.card, "Kinds", Bottom(0, 190, 400, 330));
    for (int type = 0; type < AdBox::kTypeCount; ++type) {
        SceneObject& row = AddPanel(list, Format("Kind {0}", type), Sized(400, 74)).Object();
        AddIcon(row, "Icon", Left(44, 0, 62, 62), kBoxIcons[type]);
        AddLabel(row, "Name", Left(164, 0, 150, 34),
                 {.key = BoxOpenOverlay::kNames[type], .size = 24, .align = Align::Left});
        // The time comes from the rules themselves, so the list cannot disagree with the real
        // wait.
        AddLabel(row, "Time", Right(84, 0, 140, 30),
                 {.text = CountdownText(AdBox::WaitingTime(type)), .size = 21, .color = kMuted, .icon = "hourglass"});
    }
    dialog.root.Add<BackButtonTarget>(dialog.close);
    overlay.ExitInfoBtn = dialog.close;
    // Hidden only after its close button has been wired to the back button and the overlay.
    overlay.InfoPanel = Hidden(dialog.root);
}

}  // namespace

void AddRewardBoxes(const MenuFrame& frame) {
    AddBoxButton(frame);
    const MenuPage page =
        AddOverlayPage(frame, "Box Page", MainUITransition::BOX, "rewards.boxes", Rgb(0x33268F), Rgb(0xA98BF7));
    auto& overlay = page.root.Add<BoxOpenOverlay>();
    SceneObject& body = page.body;
    // The stage comes first, so that the texts, buttons and slots added below lie in front of its
    // glow and rays.
    AddBoxStage(body, overlay);
    overlay.TitleText = AddHeadline(body, "Title", Top(0, 64, 480, 76), {.size = 56});
    overlay.TimeText = AddHeadline(body, "Time", Top(0, 472, 320, 50), {.size = 38, .icon = "hourglass"});

    Button& speedUp = AddButton(body, "Speed Up", kBoxAction, {.key = "rewards.speed_up", .icon = "video"});
    speedUp.onClick.Add(overlay, [&overlay] { overlay.ShowAd(); });
    // Shares its spot with the open and OK buttons, so no two of them should be active together.
    overlay.AdBtn = PopIn(speedUp.Object());

    overlay.EmptyHint = FadeIn(AddRect(body, "Empty Hint"));
    Bob(AddIcon(*overlay.EmptyHint, "Icon", Top(0, 290, 190, 190), "gift").Object());
    AddHeadline(*overlay.EmptyHint, "Text", Top(0, 470, 420, 90), {.key = "rewards.no_box", .size = 26, .wrap = true});

    SceneObject& slots = AddRow(body, "Slots", Bottom(0, 98, 540, 124), 13);
    for (int type = 0; type < AdBox::kTypeCount; ++type) AddBoxSlot(slots, overlay, type);
    // The info button goes into the header, which is reached as the parent of the back button.
    AddBoxInfo(frame, *page.back.Object().Parent(), overlay);
    overlay.PopupObject = frame.popup;
    // The flash is added to the root last, in front of the whole page.
    overlay.EffectObj = AddRevealFlash(page.root);
}
