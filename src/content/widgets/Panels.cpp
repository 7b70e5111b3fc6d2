/*
 * Builds the flat shapes, pictures and model windows that screens are put together from. Panels,
 * cards, dimmers and backdrops all end in MakePanel, which copies a PanelStyle onto a new Image,
 * so a new style field has to be passed on there. Icons and rays share AddIcon, which gets its
 * sprite from Picture.
 */
#include "content/widgets/Panels.h"

#include "content/widgets/Motion.h"

namespace widgets {

Image& AddPanel(SceneObject& parent, std::string name, const Spot& spot, const PanelStyle& style) {
    return MakePanel(AddRect(parent, std::move(name), spot), style);
}

// Adds an Image of its own, so call it once for an object and change the returned Image
// afterwards.
Image& MakePanel(SceneObject& object, const PanelStyle& style) {
    auto& image = object.Add<Image>();
    image.color = style.color;
    image.bottomColor = style.bottomColor;
    image.cornerRadius = style.radius;
    image.lip = style.lip;
    image.gloss = style.gloss;
    image.ringWidth = style.ring;
    image.catchesInput = style.blocks;
    return image;
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Spot& spot, Color color) {
    return AddPanel(parent, std::move(name), spot, {.color = color, .radius = 30, .lip = 8, .blocks = true}).Object();
}

Image& AddDimmer(SceneObject& parent, float alpha) {
    // The radius of 0 replaces the default of 16, which would leave the corners of the screen
    // uncovered.
    return AddPanel(parent, "Dimmer", Whole(), {.color = kInk.WithAlpha(alpha), .radius = 0, .blocks = true});
}

Image& AddBackdrop(SceneObject& parent, Color top, Color bottom) {
    return AddPanel(parent, "Backdrop", Whole(), {.color = top, .radius = 0, .bottomColor = bottom, .blocks = true});
}

Sprite Picture(std::string_view picture) {
    if (picture.empty()) return {};
    // Icons come first, so a file in the icons folder hides a picture whose path is the same.
    // "play" is found as "icons/play"; "effects/rays" has no such icon to match and is loaded by
    // its own path.
    const Sprite icon = Sprite::Find("icons/" + std::string(picture));
    return icon ? icon : Sprite::Load(picture);
}

Image& AddIcon(SceneObject& parent, std::string name, const Spot& spot, std::string_view picture, Color tint) {
    auto& image = AddRect(parent, std::move(name), spot).Add<Image>();
    image.sprite = Picture(picture);
    image.color = tint;
    image.preserveAspect = true;
    return image;
}

Image& AddRays(SceneObject& parent, const Spot& spot, Color tint) {
    Image& rays = AddIcon(parent, "Rays", spot, "effects/rays", tint);
    // At 14 degrees a second, a full round takes about 26 seconds.
    Turn(rays.Object(), {0, 0, -14});
    return rays;
}

ModelView& AddModelView(SceneObject& parent, std::string name, const Spot& spot, bool turns) {
    auto& view = AddRect(parent, std::move(name), spot).Add<ModelView>();
    // The holder is a child of its own, so that models can be added, turned or removed without
    // touching the view's rectangle.
    view.holder = view.Object().AddChild("Holder");
    view.turns = turns;
    return view;
}

}  // namespace widgets
