/*
 * Builds buttons, toggles and input fields by stacking panels, icons and labels on one object. The
 * button builders start from AddSlabButton, which paints the slab and then hands the object to
 * MakeButton. Sizes of icons and captions are derived from the placed rectangle, so the rectangle
 * has to exist first.
 */
#include "content/widgets/Buttons.h"

#include "content/widgets/Labels.h"
#include "content/widgets/Panels.h"
#include "content/widgets/SwitchKnob.h"

namespace widgets {

namespace {

// A see-through colour gets neither lip nor gloss. For an opaque slab the lip follows the shorter
// side: 52 / 11 rounds to 5, while 30 units are held at the minimum of 4.
Button& AddSlabButton(SceneObject& parent, std::string name, const Spot& spot, Color color, bool round = false) {
    SceneObject& object = AddRect(parent, std::move(name), spot);
    const float side = std::min(SizeOf(object).x, SizeOf(object).y);
    const bool solid = color.a >= 1;
    const Image& slab = MakePanel(object, {.color = color,
                                           .radius = round ? kRound : std::min(side * 0.32f, 22.0f),
                                           .lip = solid ? std::clamp(std::round(side / 11), 4.0f, 7.0f) : 0,
                                           .gloss = solid && !round && !IsPale(color)});
    Button& button = MakeButton(object);
    // Stops one unit short of the lip: a lip of 5 gives a sink of 4. A slab without a lip still
    // sinks 2, so that a press shows.
    button.sink = std::max(slab.lip - 1, 2.0f);
    button.greysWhenOff = true;
    return button;
}

Button& WithIcon(Button& button, std::string_view icon) {
    SceneObject& object = button.Object();
    const float side = std::round(std::min(SizeOf(object).x, SizeOf(object).y) * 0.62f);
    // The tint depends on the colour of the slab's Image, so the slab must be painted before the
    // icon is added.
    AddIcon(object, "Icon", Mid(0, 0, side, side), icon, IconTint(icon, object.Require<Image>().color));
    return button;
}

}  // namespace

Button& AddButton(SceneObject& parent, std::string name, const Spot& spot, const ButtonStyle& style) {
    Button& button = AddSlabButton(parent, std::move(name), spot, style.color);
    // A size of 0 or less means 43% of the height: a button 60 high gets a caption of 26.
    const float size = style.size > 0 ? style.size : std::round(SizeOf(button.Object()).y * 0.43f);
    AddCaption(button.Object(), "Caption", {.key = style.key, .text = style.text, .size = size, .icon = style.icon});
    return button;
}

// Finds the label by its child name, which AddButton and AddTileButton give it. Icon and round
// buttons have no such child.
Label& Caption(const Button& button) {
    return button.Object().At("Caption").Require<Label>();
}

Button& AddIconButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color color) {
    return WithIcon(AddSlabButton(parent, std::move(name), spot, color), icon);
}

Button& AddRoundButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, Color color) {
    return WithIcon(AddSlabButton(parent, std::move(name), spot, color, true), icon);
}

Button& AddTileButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, std::string key) {
    Button& button = AddSlabButton(parent, std::move(name), spot, kWhite);
    const Vec2 size = SizeOf(button.Object());
    // Icon and caption share the height with one unit between them. At 90 high the icon is 56 and
    // spans 6 to 62 from the top, and the caption spans 63 to 85.
    const float side = size.y - 34;
    AddIcon(button.Object(), "Icon", Top(0, 6 + side / 2, side, side), icon, IconTint(icon, kWhite));
    AddLabel(button.Object(), "Caption", Bottom(0, 16, size.x - 12, 22), {.key = std::move(key), .size = 16});
    return button;
}

Button& MakeButton(SceneObject& object) {
    auto& button = object.Add<Button>();
    button.sink = 2;
    return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, const Spot& spot) {
    Image& track = AddPanel(parent, std::move(name), spot, {.color = kTrack, .radius = kRound});
    SceneObject& object = track.Object();
    // Leaves 5 units above and below the knob, less its shift of 1: a track 42 high has a knob of
    // 32.
    const float side = SizeOf(object).y - 10;
    auto& toggle = object.Add<Toggle>();
    auto& knob = AddPanel(object, "Knob", Mid(0, 1, side, side), {.color = kWhite, .radius = kRound, .lip = 2})
                     .Object()
                     .Add<SwitchKnob>();
    knob.toggle = toggle;
    knob.track = track;
    return toggle;
}

InputField& AddInputField(SceneObject& parent, std::string name, const Spot& spot, std::string placeholderKey) {
    SceneObject& well = AddPanel(parent, std::move(name), spot).Object();
    AddPanel(well, "Rim", Whole(), {.color = kTrack, .ring = 2});
    auto& field = well.Add<InputField>();
    // Placeholder and typed text share this line, so that one appears exactly where the other was.
    const Spot line = Inset(16, 0, 16, 0);
    field.placeholder =
        AddLabel(well, "Placeholder", line, {.key = std::move(placeholderKey), .color = kMuted, .align = Align::Left})
            .Object();
    field.label = AddLabel(well, "Text", line, {.align = Align::Left});
    return field;
}

}  // namespace widgets
