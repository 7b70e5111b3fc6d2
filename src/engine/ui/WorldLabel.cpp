/*
 * Draws text that stands in the 3D scene and tells where it lands on the screen. OnCreate adds a
 * Billboard to the object, which submits the label to the draw queue. Place does the projecting,
 * fading and shifting for it as well as for ScreenRect and Opacity, so for the same view and point
 * they agree with what is drawn.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/input/Input.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Rects.h"
#include "engine/ui/paint/TextPainting.h"

namespace {

constexpr Vec2 kRoom{2000, 2000};  // units; more than any text needs
constexpr float kPixelsPerUnit = 1.5f;

/// In units from the screen's lower left corner; empty behind the eye.
std::optional<Vec2> OnScreen(const Viewpoint& view, Vec3 point) {
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    if (clip.w <= 0) return {};
    // The division by w gives -1 to 1 across the screen, so 0 becomes its middle.
    return (Vec2(clip) / clip.w + 1.0f) * kScreenSize / 2.0f;
}

/// How far a rectangle has to move to lie inside another; along an axis where it cannot, none.
Vec2 ShiftInside(Rect rect, Rect room) {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float low = room.min[axis] - rect.min[axis], high = room.max[axis] - rect.max[axis];
        // A span of 90 to 120 in a room of 0 to 100 has low -90 and high -20, and moves by -20.
        // One of -10 to 120 is too long: low is 10 and high -20, so neither case applies.
        if (low > 0 && high >= low) shift[axis] = low;
        if (high < 0 && low <= high) shift[axis] = high;
    }
    return shift;
}

}  // namespace

/// Shows a world label in the 3D view.
class WorldLabel::Billboard : public Drawable {
public:
    Bounds WorldBounds() const override { return {Object().Position(), kOne}; }

    void Submit(DrawQueue& queue) const override {
        const WorldLabel* label = Object().Get<WorldLabel>();
        if (!label || !label->Running() || label->text.empty() || label->color.a <= 0) return;
        const Vec3 at = Object().DrawPosition();
        const std::optional<Placement> placement = label->Place(queue.View(), at);
        if (!placement || placement->opacity <= 0 || placement->scale <= 0) return;
        // The shift is in screen units and the text in label units: 30 at a scale of 0.5 become
        // 60. The check above has ruled out a scale of 0.
        const Vec2 shift = placement->shift / placement->scale;
        const float scale = label->metresPerUnit * Object().WorldScale().y;
        Brush brush(kPixelsPerUnit, [&](const Texture* texture, auto triangles) {
            queue.AddBillboard(texture, triangles, at, scale, label->onTop);
        });
        brush.Begin(Mat4(1), placement->opacity);
        // The text is laid out in a room of 2000 by 2000; taking off the anchor's share, 1000 for
        // 0.5, brings the anchored point to the origin. Place does the same sum, and the two must
        // stay alike.
        PaintText(brush, *label, label->WorldLayout(), label->offset + shift - kRoom * label->Anchor());
        brush.Flush();
    }
};

const TextLayout& WorldLabel::WorldLayout() const {
    return LayoutIn(kRoom);
}

std::optional<Rect> WorldLabel::ScreenRect(const Viewpoint& view, Vec3 at) const {
    const std::optional<Placement> placement = Place(view, at);
    if (!placement) return {};
    return placement->rect;
}

float WorldLabel::Opacity(const Viewpoint& view, Vec3 at) const {
    const std::optional<Placement> placement = Place(view, at);
    return placement ? placement->opacity : 0;
}

std::optional<WorldLabel::Placement> WorldLabel::Place(const Viewpoint& view, Vec3 at) const {
    const Vec3 shown = onTop ? at : view.Bent(at);
    // The second point, one view.right away, shows how large such a step looks at this distance.
    const std::optional<Vec2> anchor = OnScreen(view, shown), aside = OnScreen(view, shown + view.right);
    if (!anchor || !aside) return {};
    // If that step spans 60 screen units, 0.01 metres per unit at a world scale of 1 give a scale
    // of 0.6.
    Placement placement{.scale = metresPerUnit * Object().WorldScale().y * glm::length(*aside - *anchor)};
    const Rect text = Moved(WorldLayout().Extent(), offset - kRoom * Anchor());
    placement.rect = {*anchor + text.min * placement.scale, *anchor + text.max * placement.scale};
    // Full until the text is as high on the screen as tallest, half at 1.25 times that and gone at
    // 1.5 times.
    placement.opacity = Clamp01(3 - 2 * placement.rect.Size().y / tallest);
    // An empty keepWithin leaves the text where it falls.
    if (!IsEmpty(keepWithin)) placement.shift = ShiftInside(placement.rect, keepWithin);
    placement.rect = Moved(placement.rect, placement.shift);
    return placement;
}

void WorldLabel::OnCreate() {
    // A Billboard that is already there is kept, since a second one would submit the text twice.
    if (!Object().Get<Billboard>()) Object().Add<Billboard>();
}
