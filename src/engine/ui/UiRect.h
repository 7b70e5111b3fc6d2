#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// A rectangle of the interface, anchored in its parent's; y runs up. Its object's position is its pivot, and under
/// a canvas world units are screen units, so moving, turning or scaling the object does the same to the rectangle.
class UiRect : public Component {
public:
    /// Shares of the parent's rectangle; where they differ, the rectangle stretches with it.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 share);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What it is larger by than the span of its anchors: its size, where they meet.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    Rect ScreenRect() const;
};
