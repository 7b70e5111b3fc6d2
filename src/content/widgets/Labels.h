#pragma once

#include "content/widgets/Colors.h"
#include "content/widgets/Frames.h"
#include "engine/ui/Label.h"

namespace widgets {

using Align = Label::Align;

struct LabelStyle {
    std::string key;   // a language key, which it follows through changes of language
    std::string text;  // or a text as it stands
    float size = 22;
    Color color = kInk;
    Align align = Align::Center;
    bool wrap = false;
    float outline = 0;
    Color outlineColor = kInk;
    std::string icon;  // before the text
};

Label& AddLabel(SceneObject& parent, std::string name, const Spot& spot, const LabelStyle& style = {});
/// White with an outline, to be read on the 3D view or on a dimmer. Takes all of the style but its colour.
Label& AddHeadline(SceneObject& parent, std::string name, const Spot& spot, LabelStyle style = {});
/// Fills a slab (an object with an `Image`), in the colour that reads best on it.
Label& AddCaption(SceneObject& slab, std::string name, LabelStyle style);
/// A glossy slab with a white title. Returns the title, whose parent is the slab.
Label& AddRibbon(SceneObject& parent, std::string name, const Spot& spot, std::string key, Color color = kViolet);
/// A small coral disc or pill for a count or a mark, on its parent's top right corner. Returns its label, whose
/// object is the whole badge.
Label& AddBadge(SceneObject& parent, std::string name, std::string text = "!", float width = 28);
/// A dark pill with an icon at its left end, for a balance. Returns the amount, whose parent is the pill; the icon is
/// the pill's child "Icon".
Label& AddPill(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color color = kGlass);

/// Makes a label show the text of a language key.
void Localize(Label& label, std::string key);

}  // namespace widgets
