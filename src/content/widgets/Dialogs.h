#pragma once

#include "content/widgets/Colors.h"
#include "content/widgets/Frames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace widgets {

struct DialogStyle {
    Vec2 size{450, 440};  // of the card
    float y = 0;          // of the card's middle, above the screen's
    std::string titleKey;
    Color ribbon = kViolet;
    std::string close;  // when given, the name of a close button on the card's corner
    float dim = 0.6f;
};

/// A dimmer that fades in and a card that pops in whenever `root` is activated.
struct Dialog {
    SceneObject& root;  // fills the screen
    SceneObject& card;  // the ribbon covers its top 40 units. What hangs outside it, such as buttons, pops with it.
    Label& title;
    Button* close;
};

Dialog AddDialog(SceneObject& parent, std::string name, const DialogStyle& style = {});

}  // namespace widgets
