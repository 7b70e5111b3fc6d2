#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Control.h"

/// A window on `content`, a larger child rectangle, which drags, flings and the mouse wheel move along one axis.
/// It clips what is below it. It runs in real time.
class ScrollView : public Control {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    /// Rectangles within the content. Where there are any, the view comes to rest with one of them in its middle.
    std::vector<Ref<UiRect>> focusPoints;
    Ref<UiRect> firstPoint;  // in the middle when the view first shows, unless it was sent elsewhere

    /// Glides until that rectangle of the content is in the middle, or as near as the content's ends allow.
    void MoveTo(UiRect& point);
    /// The same without gliding, as soon as the content has been laid out.
    void JumpTo(UiRect& point);
    /// The index of the focus point nearest to the middle; -1 without any.
    int FocusedIndex() const;
    /// 0 at the content's left or top end, 1 at the other.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float share);
    /// Dragged, coasting or gliding.
    bool IsMoving() const;

    void ArrangeAfterChildren() override;
    void Affect(UiState& state) const override;

protected:
    void OnPress(const Pointer& pointer) override;
    void OnHold(const Pointer& pointer) override;
    void OnRelease() override;
    bool WantsDrag(const Pointer& pointer) const override;
    bool OnWheel(float notches) override;
    bool Selectable() const override { return false; }

private:
    /// Offsets are the content's local position along the axis.
    struct Range {
        float min, max;
    };

    int Axis() const { return horizontal ? 0 : 1; }
    float Offset() const;
    void SetOffset(float offset);
    Range Limits() const;
    float OffsetThatCentres(const UiRect& point) const;
    int PointNearest(float offset) const;
    void Coast(float seconds);

    float velocity = 0;  // units a second
    Ref<UiRect> target;
    bool jumps = false;  // to the target
    bool shown = false;
};
