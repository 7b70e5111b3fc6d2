#pragma once

#include <string_view>

#include "content/widgets/Colors.h"
#include "content/widgets/Frames.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModelView.h"

namespace widgets {

inline constexpr float kRound = 1000;  // a radius that makes a pill or a disc

struct PanelStyle {
    Color color = kRow;
    float radius = 16;
    float lip = 0;
    bool gloss = false;
    float ring = 0;  // only a rim of that width
    std::optional<Color> bottomColor;
    bool blocks = false;  // swallows presses
};

/// A plain rounded shape; by default a pale row on a card.
Image& AddPanel(SceneObject& parent, std::string name, const Spot& spot, const PanelStyle& style = {});
/// The same on `object` itself, which has its rectangle already.
Image& MakePanel(SceneObject& object, const PanelStyle& style = {});
/// A white rounded slab that swallows presses.
SceneObject& AddCard(SceneObject& parent, std::string name, const Spot& spot, Color color = kWhite);
/// Darkens the whole screen and swallows presses.
Image& AddDimmer(SceneObject& parent, float alpha = 0.6f);
/// Hides the whole screen behind a gradient and swallows presses.
Image& AddBackdrop(SceneObject& parent, Color top = kSky, Color bottom = Rgb(0xCFE2F8));

/// An icon by its name, or any picture by its path.
Sprite Picture(std::string_view picture);
/// Keeps the picture's shape within the spot. White icons take the tint.
Image& AddIcon(SceneObject& parent, std::string name, const Spot& spot, std::string_view picture, Color tint = kWhite);
/// Slowly turning rays of light, to lie behind a reward.
Image& AddRays(SceneObject& parent, const Spot& spot, Color tint = kWhite);
/// Put the models under its `holder`.
ModelView& AddModelView(SceneObject& parent, std::string name, const Spot& spot, bool turns = false);

}  // namespace widgets
