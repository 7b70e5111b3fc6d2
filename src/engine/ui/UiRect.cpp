/*
 * Keeps an object placed relative to a point in its parent's rectangle. FollowAnchor compares that
 * point with the one it saw last and moves the object by the difference; reading the anchored
 * position or the screen rectangle runs it too, so even const calls may move the object. Changes
 * of shape go through Reshaped, which brings the child rectangles along at once.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/SceneObject.h"

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    // Records the present parent and position under the old anchors first; otherwise an object
    // just moved to a new parent could count as replaced in Reshaped and not shift to the new
    // anchors.
    FollowAnchor();
    anchorMin = min;
    anchorMax = max;
    Reshaped();
}

void UiRect::SetPivot(Vec2 share) {
    FollowAnchor();
    pivot = share;
    Reshaped();
}

Vec2 UiRect::AnchoredPosition() const {
    FollowAnchor();
    return followedPosition - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    FollowAnchor();
    if (followedPosition == anchorPoint + position) return;
    // Recorded along with the move: if the object gets a new parent next, FollowAnchor must not
    // take this position for one set together with that parent.
    followedPosition = anchorPoint + position;
    Object().SetLocalPosition({followedPosition, Object().LocalPosition().z});
}

void UiRect::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta) return;
    sizeDelta = size;
    Reshaped();
}

Vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}

Vec2 UiRect::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the position is reckoned from the new sizeDelta: with anchors at 0
    // and 1, offsets of 10 and -10 give a delta of -20 and, for a middle pivot, a position of 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 UiRect::Size() const {
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().Size() * (anchorMax - anchorMin);
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

Rect UiRect::ScreenRect() const {
    FollowAnchor();
    return Transformed(LocalRect(), Object().WorldMatrix());
}

bool UiRect::Contains(Vec2 screenPoint, float leastSide) const {
    const Mat4& matrix = Object().WorldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // An object scaled to nothing has no inverse matrix, and no point lies in it.
    if (glm::determinant(axes) == 0) return false;
    const Rect rect = LocalRect();
    // The least side counts in the object's own units: a rectangle 20 wide with a least side of 60
    // reaches 30 to either side of its middle.
    return Around(rect.Center(), glm::max(rect.Size(), leastSide))
        .Contains(glm::inverse(axes) * (screenPoint - Vec2(matrix[3])));
}

void UiRect::Arrange() {
    FollowAnchor();
}

Rect UiRect::ParentRect() const {
    const UiRect* above = Object().Parent() ? Object().Parent()->GetInParent<UiRect>() : nullptr;
    return above ? above->LocalRect() : Rect{{0, 0}, kScreenSize};
}

void UiRect::FollowAnchor() const {
    SceneObject& object = Object();
    const Rect parent = ParentRect();
    const Vec2 point = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
    const Vec3 position = object.LocalPosition();
    // An object that changed its parent and its position together was put where it is meant to be.
    const bool replaced = anchored && followedParent.Get() != object.Parent() && Vec2(position) != followedPosition;
    // Shifting by the difference keeps moves made directly on the object. At first anchorPoint is
    // 0, so the starting position is read as an offset: -10 with an anchor point at 200 becomes
    // 190.
    if (point != anchorPoint && !replaced) object.SetLocalPosition(position + Vec3(point - anchorPoint, 0));
    anchorPoint = point;
    followedPosition = object.LocalPosition();
    followedParent = object.Parent();
    anchored = true;
}

void UiRect::Reshaped() {
    FollowAnchor();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        // The recursion stops at a child without a rectangle; those below it catch up in their own
        // FollowAnchor.
        if (UiRect* child = Object().Child(i).Get<UiRect>()) child->Reshaped();
    }
}
