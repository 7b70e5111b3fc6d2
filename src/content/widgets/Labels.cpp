/*
 * Creates text widgets, with AddLabel as the base that copies a style onto a new Label. The
 * headline, caption and pill adjust the style first, and captions take their colours from the
 * slab's Image. Language keys go through Localize.
 */
#include "content/widgets/Labels.h"

#include "content/widgets/Motion.h"
#include "content/widgets/Panels.h"
#include "game/core/language/LocalizedText.h"

namespace widgets {

Label& AddLabel(SceneObject& parent, std::string name, const Spot& spot, const LabelStyle& style) {
    auto& label = AddRect(parent, std::move(name), spot).Add<Label>();
    label.text = style.text;
    label.fontSize = style.size;
    label.color = style.color;
    label.align = style.align;
    label.wrap = style.wrap;
    label.outlineWidth = style.outline;
    label.outlineColor = style.outlineColor;
    label.icon = Picture(style.icon);
    if (!style.key.empty()) Localize(label, style.key);
    return label;
}

Label& AddHeadline(SceneObject& parent, std::string name, const Spot& spot, LabelStyle style) {
    style.color = kWhite;
    // An outline of 0 counts as not given, so a headline always has one: size 40 gives 4, size 16
    // is raised to 2.
    if (style.outline == 0) style.outline = std::max(2.0f, style.size / 10);
    Label& label = AddLabel(parent, std::move(name), spot, style);
    label.shadowDrop = std::round(style.size / 16);
    label.shadowColor = style.outlineColor;
    return label;
}

// The slab needs its Image beforehand. The style's colour is overridden; its outline survives only
// on a pale ground.
Label& AddCaption(SceneObject& slab, std::string name, LabelStyle style) {
    const Color ground = slab.Require<Image>().color;
    const bool pale = IsPale(ground);
    style.color = pale ? kInk : kWhite;
    Label& caption = AddLabel(slab, std::move(name), Inset(10, 2, 10, 2), style);
    if (pale) {
        caption.iconColor = IconTint(style.icon, ground);
    } else {
        caption.outlineWidth = style.size / 14;
        // Compares the whole colour, so kSun with another alpha gets the violet outline.
        caption.outlineColor = ground == kSun ? Rgb(0x9A5600, 0.85f) : Rgb(0x1B1450, 0.3f);
        caption.shadowDrop = std::round(style.size / 16);
        caption.shadowColor = Rgb(0x2B1240, 0.14f);
    }
    return caption;
}

Label& AddRibbon(SceneObject& parent, std::string name, const Spot& spot, std::string key, Color color) {
    SceneObject& slab =
        AddPanel(parent, std::move(name), spot, {.color = color, .radius = 20, .lip = 6, .gloss = true}).Object();
    return AddCaption(slab, "Title", {.key = std::move(key), .size = std::round(SizeOf(slab).y * 0.48f)});
}

Label& AddBadge(SceneObject& parent, std::string name, std::string text, float width) {
    // The right edge sticks out 7 units whatever the width, so a wider badge grows to the left,
    // over its parent.
    SceneObject& badge = AddRect(parent, std::move(name), TopRight(width / 2 - 7, 5, width, 28));
    MakePanel(badge, {.color = kCoral, .radius = kRound});
    // The negative margin makes the rim 2 units larger than the disc on each side.
    AddPanel(badge, "Rim", Whole(-2), {.color = kWhite, .radius = kRound, .ring = 3});
    auto& label = PopIn(badge).Add<Label>();
    label.text = std::move(text);
    label.fontSize = 16;
    return label;
}

Label& AddPill(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color color) {
    SceneObject& pill = AddPanel(parent, std::move(name), spot, {.color = color, .radius = kRound}).Object();
    // Everything scales with the height. At 40 the icon is 36 wide and spans 2 to 38 from the
    // left, the amount starts at 42 and its text size is 22.
    const float height = SizeOf(pill).y;
    AddIcon(pill, "Icon", Left(height / 2, 0, height - 4, height - 4), icon);
    return AddLabel(
        pill, "Amount", Inset(height + 2, 0, height * 0.38f, 0),
        {.size = std::round(height * 0.54f), .color = IsPale(color) ? kInk : kWhite, .align = Align::Right});
}

void Localize(Label& label, std::string key) {
    auto& localized = GetOrAdd<LocalizedText>(label.Object());
    // Replaces the list, so a second call changes the key instead of adding another.
    localized.elements = {{std::move(key), label}};
    // A component that already runs is refreshed at once, or the label would keep its old text
    // until the language changes.
    if (localized.Running()) localized.OnLanguageChanged();
}

}  // namespace widgets
