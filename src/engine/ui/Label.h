#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/text/FontRegion.h"
#include "engine/ui/Graphic.h"

class TextLayout;

/// Rich text: <color=#RRGGBB[AA]>, <size=N> and <sprite=N>. It wraps, and shrinks until it fits.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    /// For every label.
    static void SetFontRegion(FontRegion region);
    /// The pictures that <sprite=N> stands for, by their paths.
    static void SetInlineSprites(std::vector<std::string> paths);
    /// Empty for an unknown index.
    static Sprite InlineSprite(int index);

    std::string text;
    float fontSize = 24;
    Align align = Align::Center;
    bool alignTop = false;  // else centred in its height
    bool wrap = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    float shadowDrop = 0;  // units
    Color shadowColor = kBlack.WithAlpha(0.2f);
    Sprite icon;  // stands before the text, and is aligned and shrunk with it
    Color iconColor;

    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;
    /// The part of its rectangle that the layout fills.
    Rect TextBox() const;

    void Draw(UiPainter& painter, const UiState& state) override;

protected:
    const TextLayout& LayoutIn(Vec2 box) const;

private:
    mutable std::shared_ptr<const TextLayout> layout;
};
