/*
 * Paints a laid out text in passes over its items: the shadow, then the outline, then the letters
 * and icons themselves. Each pass is finished before the next, so that no letter's outline covers
 * its neighbour's face. Glyph pictures come from the atlas in pixels and are divided by the
 * brush's resolution to give units.
 */
#include "engine/ui/paint/TextPainting.h"

#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rects.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Shapes.h"

namespace {

/// Below this size in pixels, letters placed on whole pixels would be spaced unevenly.
constexpr float kSmallText = 30;
// Each further place adds pictures of the same small letter to the atlas.
constexpr float kPlacesPerPixel = 3;

void PaintGlyph(Brush& brush, const TextLayout::Item& item, Vec2 origin, float outline) {
    const float resolution = brush.Resolution();
    const float size = item.size * resolution;
    const Vec2 exact = origin + item.pen;
    const Vec2 pen = brush.Snap(exact);
    // What snapping took away sideways is painted into the picture instead. A pen 0.4 pixels right
    // of its snapped place gives 1.2, rounded to 1, so a shift of 1/3. Where the brush does not
    // snap, this is 0.
    const float shift =
        size < kSmallText ? std::round((exact.x - pen.x) * resolution * kPlacesPerPixel) / kPlacesPerPixel : 0;

    const auto& entry = Atlas::Shared().ForGlyph(item.glyph, size, outline * resolution, shift);
    if (!entry.texture) return;
    // The entry gives the top left corner, but a rectangle starts at its lower left: a top of 12
    // and a height of 14 put the bottom at -2.
    const Vec2 corner = pen + Vec2(entry.corner.x, entry.corner.y - entry.size.y) / resolution;
    brush.Quad(entry.texture, {corner, corner + entry.size / resolution}, entry.uv);
}

void PaintInline(Brush& brush, const Label& label, const TextLayout::Item& item, Vec2 origin) {
    // `kLeadingIcon` is a marker, so it is told apart before the pointer is followed.
    const bool leading = item.sprite == TextLayout::kLeadingIcon;
    const Sprite sprite = leading ? label.icon : Label::InlineSprite(*item.sprite);
    if (!sprite) return;
    const Color tint = leading ? label.iconColor : kWhite;
    const float side = item.size * TextLayout::kSpriteSide;
    brush.SetColor(tint.WithAlpha(tint.a * label.color.a));
    PaintSprite(brush, Around(origin + item.pen + Vec2(side / 2, item.size * TextLayout::kMiddle), Vec2(side)), sprite);
}

/// The glyphs' shapes, grown by the outline, in one colour.
void PaintSilhouette(Brush& brush, const Label& label, const TextLayout& layout, Vec2 origin, Color color) {
    brush.SetColor((brush.Greyed() ? Greyed(color) : color).WithAlpha(color.a * label.color.a));
    for (const auto& item : layout.Items()) {
        // Icons are skipped, so they get neither shadow nor outline.
        if (!item.sprite) PaintGlyph(brush, item, origin, label.outlineWidth * layout.Scale());
    }
}

}  // namespace

void PaintText(Brush& brush, const Label& label, const TextLayout& layout, Vec2 origin) {
    if (label.shadowDrop != 0) {
        PaintSilhouette(brush, label, layout, origin - Vec2(0, label.shadowDrop), label.shadowColor);
    }
    if (label.outlineWidth > 0) PaintSilhouette(brush, label, layout, origin, label.outlineColor);
    for (const auto& item : layout.Items()) {
        if (item.sprite) {
            PaintInline(brush, label, item, origin);
            continue;
        }
        const Color color = item.color ? item.color->WithAlpha(item.color->a * label.color.a) : label.color;
        // Set anew for each glyph, as items may have their own colours and `PaintInline` changes
        // the brush's.
        brush.SetColor(brush.Greyed() ? Greyed(color) : color);
        PaintGlyph(brush, item, origin, 0);
    }
}
