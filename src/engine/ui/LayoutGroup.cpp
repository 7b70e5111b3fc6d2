/*
 * Measures the active children, lays their cells out from a corner at 0, then moves the whole
 * block into this rectangle by `alignment`. The children's sizes are read but not changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

void LayoutGroup::Arrange() {
    std::vector<UiRect*> children;
    Vec2 largest(0);
    for (int i = 0; i < Object().ChildCount(); ++i) {
        UiRect* child = Object().Child(i).ActiveSelf() ? Object().Child(i).Get<UiRect>() : nullptr;
        if (!child) continue;
        children.push_back(child);
        largest = glm::max(largest, child->Size());
    }

    // The children's cells, from a top left corner at 0.
    const int across = flow == Flow::Row ? std::ssize(children) : flow == Flow::Grid ? std::max(columns, 1) : 1;
    // The pen runs right and down, so y is negative. Three children of 100 by 50 in two columns
    // with spacing 10 start at x 0, 110 and 0, the third at y -60, and need 210 by 110.
    std::vector<Rect> cells;
    Vec2 pen(0), needed(0);
    for (const UiRect* child : children) {
        const Vec2 size(flow == Flow::Row ? child->Size().x : largest.x,
                        flow == Flow::Column ? child->Size().y : largest.y);
        cells.push_back({{pen.x, pen.y - size.y}, {pen.x + size.x, pen.y}});
        needed = glm::max(needed, Vec2(pen.x, -pen.y) + size);
        pen = cells.size() % across == 0 ? Vec2(0, pen.y - size.y - spacing) : pen + Vec2(size.x + spacing, 0);
    }

    const Vec2 padded = needed + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Comes before the rectangle is read, since it changes its size.
    if (fitsContent) Fit(padded);
    const Rect own = Frame().LocalRect();
    const Vec2 corner = own.min + (own.Size() - padded) * alignment + Vec2(padding.left, padding.bottom + needed.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = children[i]->Size();
        // The same alignment places a child in its cell; the pivot term turns its lower left
        // corner into its pivot's position.
        Place(*children[i], corner + cells[i].min + (cells[i].Size() - size) * alignment + size * children[i]->Pivot());
    }
}

void LayoutGroup::Fit(Vec2 needed) {
    const int axis = flow == Flow::Row ? 0 : 1;
    Vec2 delta = Frame().SizeDelta();
    // Adds the shortfall to the size delta, because the delta need not equal the size.
    delta[axis] += needed[axis] - Frame().Size()[axis];
    Frame().SetSizeDelta(delta);
}

void LayoutGroup::Place(UiRect& child, Vec2 position) {
    const Vec2 anchored = child.AnchoredPosition();
    // Applies the difference in local position to the anchored one, so the anchors need not be
    // known here.
    const Vec2 move = position - Vec2(child.Object().LocalPosition());
    if (glm::length(move) > 0.001f) child.SetAnchoredPosition(anchored + move);
}
