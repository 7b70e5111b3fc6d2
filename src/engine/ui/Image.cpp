/*
 * Draws a sprite or, without one, a rounded shape, either of them with a vertical or plain
 * colouring and a partial fill. `Draw` first drops what would not show, then paints the sprite or
 * hands over to `DrawShape`, which lays lip, face, ring ends and gloss on each other in that
 * order. Colour, gradient and cuts are state of the painter, so each step sets its own before it
 * paints, and cuts are cleared after use.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/paint/Shapes.h"
#include "engine/ui/paint/UiPainter.h"

namespace {

constexpr float kGreyedPictureAlpha = 0.6f;

/// Deeper and darker; the shade of white is blue, not grey.
Color LipColor(Color face) {
    // Raises the channel to the power 1.5: 0.25 becomes 0.125 while 1 stays 1, so white gets its
    // tint from the shade alone.
    const auto deepened = [](float channel) { return channel * std::sqrt(channel); };
    const Color shade = Lerp(Color{0.73f, 0.78f, 0.9f}, Color{0.84f, 0.84f, 0.84f}, Saturation(face) * 2);
    return Color{deepened(face.r), deepened(face.g), deepened(face.b), face.a} * shade;
}

/// Clockwise from the top.
Vec2 Direction(float turns) {
    return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
}

/// Calls `paint` under the cuts that leave the filled part of the rectangle.
void PaintFilled(Brush& brush, Rect rect, Image::Fill fill, float amount, const std::function<void()>& paint) {
    const auto paintWithin = [&](std::vector<Brush::Cut> cuts) {
        brush.SetCuts(std::move(cuts));
        paint();
        // Cuts left in place would also trim whatever is painted next.
        brush.SetCuts({});
    };
    const Vec2 end = rect.min + rect.Size() * amount, centre = rect.Center();
    if (fill == Image::Fill::None || amount >= 1) return paint();
    // A cut keeps the side that its direction points to, here everything left of `end`.
    if (fill == Image::Fill::Horizontal) return paintWithin({{end, {-1, 0}}});
    if (fill == Image::Fill::Vertical) return paintWithin({{end, {0, -1}}});

    // The last cut's direction is a quarter turn behind the end of the fill. At 0.25 it points
    // straight up, which leaves the top right quarter of the right half.
    const Brush::Cut rightHalf{centre, {1, 0}}, leftHalf{centre, {-1, 0}}, passed{centre, Direction(amount - 0.25f)};
    if (amount <= 0.5f) return paintWithin({rightHalf, passed});
    // Cuts set together keep only what they share, so more than half takes two passes: at 0.75,
    // the whole right half and then the lower left quarter.
    paintWithin({rightHalf});
    paintWithin({leftHalf, passed});
}

void PaintGloss(Brush& brush, Rect rect, float radius, float alpha) {
    const float height = std::min(rect.Size().y * 0.3f, 22.0f);
    const Vec2 margin(std::max(radius * 0.55f, 4.0f), std::min(rect.Size().y * 0.1f, 5.0f));
    const Rect shine{{rect.min.x + margin.x, rect.max.y - margin.y - height}, rect.max - margin};
    brush.SetGradient(kWhite.WithAlpha(0.34f * alpha), kWhite.WithAlpha(0.12f * alpha), shine);
    PaintRounded(brush, shine, height);
}

}  // namespace

void Image::Draw(UiPainter& painter, const UiState& state) {
    const bool invisible = color.a <= 0 && bottomColor.value_or(color).a <= 0;
    if (invisible || (fill != Fill::None && fillAmount <= 0) || !painter.Enter(*this, state)) return;
    Rect rect = Frame().LocalRect();
    if (!sprite) return DrawShape(painter, state, rect);

    if (preserveAspect) {
        const Vec2 room = rect.Size() / sprite.size;
        // The smaller ratio lets the whole sprite fit, centred in the rectangle.
        rect = Around(rect.Center(), sprite.size * std::min(room.x, room.y));
    }
    const Color fade = kWhite.WithAlpha(state.greyed ? kGreyedPictureAlpha : 1);
    painter.SetGradient(color * fade, bottomColor.value_or(color) * fade, rect);
    PaintFilled(painter, rect, fill, fillAmount, [&] { PaintSprite(painter, rect, sprite); });
}

void Image::DrawShape(UiPainter& painter, const UiState& state, Rect rect) const {
    const auto shown = [&](Color authored) { return state.greyed ? Greyed(authored) : authored; };
    const Color top = shown(color), bottom = shown(bottomColor.value_or(color));
    const float radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
    // A bar keeps its rounded end: it is shortened, and cut only once it is as short as it is round.
    Fill cut = fill;
    float amount = Clamp01(fillAmount);
    if (fill == Fill::Horizontal || fill == Fill::Vertical) {
        const int axis = fill == Fill::Vertical;
        const float length = rect.Size()[axis] * amount;
        // With radius 10, a bar 100 long at 0.5 becomes 50 long and needs no cut. At 0.1 it would
        // be 10 long, so it is drawn 20 long and cut at 0.5.
        rect.max[axis] = rect.min[axis] + std::max(length, 2 * radius);
        amount = length < 2 * radius ? length / (2 * radius) : 1;
    }

    // Sinking uses up the lip: with a lip of 8 and a sink of 3, 5 units still show below the face.
    if (const float depth = lip - state.sink; depth > 0) {
        painter.SetColor(LipColor(bottom));
        // Keeps only the part below the start of the bottom corners. Higher up the lip lies wholly
        // behind the face and would show through a translucent one.
        painter.SetCuts({{rect.min + radius, {0, -1}}});
        PaintRounded(painter, Moved(rect, {0, -depth}), radius);
        painter.SetCuts({});
    }
    painter.SetGradient(top, bottom, rect);
    PaintFilled(painter, rect, cut, amount, [&] { PaintRounded(painter, rect, radius, ringWidth); });
    // A partly filled ring gets a round cap at its start and its end. Each is a disc as wide as
    // the ring, centred on the middle of its band: 45 from the centre for a size of 100 and a
    // width of 10.
    if (cut == Fill::Radial && amount < 1 && ringWidth > 0) {
        for (const float end : {0.0f, amount}) {
            const Vec2 centre = rect.Center() + Direction(end) * (rect.Size() - ringWidth) / 2.0f;
            PaintRounded(painter, Around(centre, Vec2(ringWidth)), ringWidth);
        }
    }
    // A shortened bar has had its amount set to 1, so it is glossed over its filled length; one
    // that is still cut gets no gloss.
    if (gloss && amount >= 1) PaintGloss(painter, rect, radius, color.a);
}
