#pragma once

#include "engine/ui/Rects.h"
#include "engine/ui/UiElement.h"

/// A rectangle of the interface, anchored in its parent's; y runs up. Its object's position is its pivot, and under
/// a canvas world units are screen units, so moving, turning or scaling the object does the same to the rectangle.
/// Without a rectangle above it, it is anchored in the screen.
class UiRect : public UiElement {
public:
    /// Shares of the parent's rectangle; where they differ, the rectangle stretches with it.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What it is larger by than the span of its anchors: its size, where they meet.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 size);
    /// Of the lower left corner, from the lower anchor.
    Vec2 OffsetMin() const;
    /// Of the upper right corner, from the upper anchor.
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const;
    /// In its object's own space.
    Rect LocalRect() const;
    Rect ScreenRect() const;
    /// As if neither side were shorter than `leastSide`.
    bool Contains(Vec2 screenPoint, float leastSide = 0) const;

    void Arrange() override;

private:
    Rect ParentRect() const;
    /// Moves the object along with the point that it is anchored to.
    void FollowAnchor() const;
    void Reshaped();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    // As of the last `FollowAnchor`, in the parent's space.
    mutable Vec2 anchorPoint{0, 0};
    mutable Vec2 followedPosition{0, 0};
    mutable Ref<SceneObject> followedParent;
    mutable bool anchored = false;
};
