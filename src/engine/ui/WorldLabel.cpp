#include "engine/ui/WorldLabel.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/paint/TextPainting.h"

namespace {

constexpr Vec2 kRoom{2000, 2000};  // units; more than any text needs
constexpr float kPixelsPerUnit = 1.5f;

}  // namespace

/// Shows a world label in the 3D view.
class WorldLabel::Billboard : public Drawable {
public:
    Bounds WorldBounds() const override { return {Object().Position(), kOne}; }

    void Submit(DrawQueue& queue) const override {
        const WorldLabel* label = Object().Get<WorldLabel>();
        if (!label || !label->Running() || label->text.empty() || label->color.a <= 0) return;
        const float scale = label->metresPerUnit * Object().WorldScale().y;
        Brush brush(kPixelsPerUnit, [&](const Texture* texture, auto triangles) {
            queue.AddBillboard(texture, triangles, Object().DrawPosition(), scale, label->onTop);
        });
        const Vec2 anchor(static_cast<int>(label->align) / 2.0f, label->alignTop ? 1 : 0.5f);
        PaintText(brush, *label, label->LayoutIn(kRoom), label->offset - kRoom * anchor);
        brush.Flush();
    }
};

void WorldLabel::OnCreate() {
    if (!Object().Get<Billboard>()) Object().Add<Billboard>();
}
