/*
 * Builds bars, gauges and stars from layered panels and icons. The part that shows the value lies
 * over an empty one of the same extent: a fill over its track, a gold star over its socket.
 * Callers get back the part they have to change.
 */
#include "content/widgets/Meters.h"

#include "content/widgets/Motion.h"
#include "content/widgets/Panels.h"

namespace widgets {

Slider& AddBar(SceneObject& parent, std::string name, const Spot& spot, const BarStyle& style) {
    constexpr float kGlossyHeight = 16;
    SceneObject& track = AddPanel(parent, std::move(name), spot, {.color = style.track, .radius = kRound}).Object();
    auto& slider = track.Add<Slider>();
    slider.interactable = style.interactable;
    slider.fill = AddPanel(track, "Fill", Whole(),
                           {.color = style.color, .radius = kRound, .gloss = SizeOf(track).y >= kGlossyHeight});
    slider.fill->fill = Image::Fill::Horizontal;
    if (style.knob > 0) {
        SceneObject& knob =
            AddPanel(track, "Knob", Sized(style.knob, style.knob), {.color = kWhite, .radius = kRound, .lip = 2})
                .Object();
        // A sixth of the knob is left as margin: a knob of 30 has a dot of 20. A pale bar colour
        // would vanish on the white knob, so coral stands in.
        AddPanel(knob, "Dot", Whole(std::round(style.knob / 6)),
                 {.color = IsPale(style.color) ? kCoral : style.color, .radius = kRound});
        slider.handle = knob.Require<UiRect>();
    }
    // Has to follow the assignments of fill and handle, so that both are placed for the starting
    // value.
    slider.Arrange();
    return slider;
}

Image& AddGauge(SceneObject& parent, std::string name, const Spot& spot, const GaugeStyle& style) {
    SceneObject& gauge =
        AddPanel(parent, std::move(name), spot, {.color = style.face, .radius = kRound, .lip = 4}).Object();
    AddPanel(gauge, "Track", Whole(5), {.color = style.track, .radius = kRound, .ring = style.width});
    Image& ring = AddPanel(gauge, "Fill", Whole(5), {.color = style.color, .radius = kRound, .ring = style.width});
    ring.fill = Image::Fill::Radial;
    if (!style.icon.empty()) {
        // Keeps the icon inside the ring: in a gauge 80 high with a ring of 10 the margin is 20,
        // which leaves 40.
        AddIcon(gauge, "Icon", Whole(style.width + SizeOf(gauge).y / 8), style.icon, IconTint(style.icon, style.face));
    }
    return ring;
}

SceneObject& AddStar(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& socket = AddIcon(parent, std::move(name), spot, "star_empty").Object();
    // PopIn comes before Hidden, so the gold star starts switched off and pops once it is
    // activated.
    return Hidden(PopIn(AddIcon(socket, "Gold", Whole(), "star").Object()));
}

std::vector<Ref<SceneObject>> AddStars(SceneObject& parent, std::string name, const Spot& spot, bool arch) {
    SceneObject& row = AddRect(parent, std::move(name), spot);
    const Vec2 size = SizeOf(row);
    // An arch needs 2.5 widths, for one middle star and two at 74%. A spot of 250 x 100 gives 100
    // and 74, with the outer centres 88 to each side and 13 lower, so that all three stand on one
    // bottom line.
    const float middle = std::min(size.y, size.x / (arch ? 2.5f : 3));
    const float outer = arch ? std::round(middle * 0.74f) : middle;

    std::vector<Ref<SceneObject>> stars;
    for (const int side : {-1, 0, 1}) {
        const float width = side == 0 ? middle : outer;
        SceneObject& star = AddStar(row, "Star " + std::to_string(side + 2),
                                    Mid(side * (size.x - outer) / 2, (width - middle) / 2, width, width));
        // Turns the socket, and the gold star turns with it as its child. The left star leans by
        // 14 degrees, the right by -14.
        if (arch) star.Parent()->SetLocalEuler({0, 0, side * -14.0f});
        // The order is left, middle, right, matching the names "Star 1" to "Star 3".
        stars.push_back(star);
    }
    return stars;
}

}  // namespace widgets
