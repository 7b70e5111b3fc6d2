/*
 * Builds the hidden offer to revive, with a countdown in a ring around a heart and two ways to
 * accept. `WaitForReviveUIManager` on the root receives the ring, the number and the buttons.
 */
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "game/ui/results/WaitForReviveUIManager.h"

using namespace widgets;

SceneObject& AddReviveScreen(SceneObject& canvas) {
    const Dialog dialog =
        AddDialog(canvas, "Revive Screen", {.size = {420, 480}, .titleKey = "revive.title", .ribbon = kCoral});
    SceneObject& card = dialog.card;
    auto& offer = Hidden(dialog.root).Add<Kestrow::UI::WaitForReviveUIManager>();

    Image& ring = AddGauge(card, "Count Btn", Top(0, 168, 210, 210), {.face = kRow, .width = 16});
    // The returned image is only the moving ring; its parent is the whole gauge, which carries the
    // heart and becomes the button.
    SceneObject& count = *ring.Object().Parent();
    SceneObject& heart = Pulse(AddIcon(count, "Heart", Mid(0, -4, 140, 140), "heart").Object(), 0.1f);
    offer.ContinueInnerCircle = ring;
    // As a child of the heart, the number swells with its pulse.
    offer.ContinueText = AddHeadline(heart, "Count", Mid(0, 5, 90, 80), {.size = 60, .outline = 4});
    offer.CountBtn = MakeButton(count);

    AddLabel(card, "Hint", Top(0, 318, 350, 60), {.key = "revive.hint", .size = 21, .color = kMuted, .wrap = true});
    const Spot way = Bottom(0, 70, 300, 74);
    // Both offers fill the same spot, and the one for a video, added later, lies on top while both
    // are active.
    offer.ReviveByJewelBtn = AddButton(card, "Jewel Revive Btn", way, {.key = "revive.button", .icon = "jewel"});
    offer.ReviveByAdBtn = AddButton(card, "Revive Btn", way, {.color = kSun, .key = "revive.button", .icon = "video"});
    Pulse(offer.ReviveByAdBtn->Object(), 0.04f);
    // The only way to decline is to let the count run out, which a tap on the heart hurries: say so under the card.
    AddHeadline(card, "Decline Hint", Bottom(0, -76, 500, 60),
                {.key = "revive.decline", .size = 21, .wrap = true, .outline = 3});
    return dialog.root;
}
