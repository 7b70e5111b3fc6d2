/*
 * Gives controls their shared behaviour: selection through `Ui`, the search for a neighbour in a
 * direction, a touch area of at least a fingertip, and the ring around the highlighted one.
 */
#include "engine/ui/Control.h"

#include <limits>

#include "engine/ui/InputRouter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/paint/Shapes.h"
#include "engine/ui/paint/UiPainter.h"

namespace {

constexpr float kFingertip = 44;  // units

}  // namespace

void Control::Select() {
    Ui::SetSelected(this);
}

Control* Control::Neighbour(Vec2 direction) const {
    constexpr float kAsideCost = 2;  // against the same distance ahead
    const Vec2 centre = Frame().ScreenRect().Center();
    Control* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Control* other : Ui::ReachableControls()) {
        const Vec2 offset = other->Frame().ScreenRect().Center() - centre;
        const float ahead = glm::dot(offset, direction);
        // Distance aside counts double: 100 ahead and 10 aside costs 120 and beats 60 ahead and 40
        // aside, which costs 140. `direction` must have length 1 for `ahead` to be a distance.
        const float cost = ahead + kAsideCost * glm::length(offset - direction * ahead);
        // The bound on `ahead` rules out this control itself, whose offset is zero, and whatever
        // lies level with it or behind.
        if (other->Selectable() && ahead > 1 && cost < least) {
            least = cost;
            nearest = other;
        }
    }
    return nearest;
}

bool Control::Catches(Vec2 point) const {
    return Frame().Contains(point, kFingertip);
}

void Control::Draw(UiPainter& painter, const UiState& state) {
    if (InputRouter::Shared().Highlighted() != this || !painter.Enter(*this, state)) return;
    const Rect rect = Frame().LocalRect();
    // The dark ring is the wider one and goes first; painted second, it would cover the white one.
    painter.SetColor(Rgb(0x1F2A52));
    PaintRounded(painter, Grown(rect, 9), 28, 6);
    painter.SetColor(kWhite);
    PaintRounded(painter, Grown(rect, 7), 26, 2);
}
