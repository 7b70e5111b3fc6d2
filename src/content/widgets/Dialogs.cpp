/*
 * Assembles a dialog from a full-screen root, a dimmer and a card that holds the ribbon and the
 * optional close button.
 */
#include "content/widgets/Dialogs.h"

#include "content/widgets/Buttons.h"
#include "content/widgets/Labels.h"
#include "content/widgets/Motion.h"
#include "content/widgets/Panels.h"

widgets::Dialog widgets::AddDialog(SceneObject& parent, std::string name, const DialogStyle& style) {
    SceneObject& root = AddRect(parent, std::move(name));
    FadeIn(AddDimmer(root, style.dim).Object());
    SceneObject& card = PopIn(AddCard(root, "Card", Mid(0, style.y, style.size.x, style.size.y)));
    // Centred on the card's top edge. A card 450 wide gets a ribbon of 320; from 460 on it stays
    // at 330.
    Label& title =
        AddRibbon(card, "Ribbon", Top(0, 0, std::min(style.size.x - 130, 330.0f), 66), style.titleKey, style.ribbon);
    Button* close =
        style.close.empty() ? nullptr : &AddRoundButton(card, style.close, TopRight(14, 8, 52, 52), "close", kCoral);
    return {root, card, title, close};
}
