#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

class Scene;

namespace widgets {

/// Where a rectangle lies in its parent's. The screen is 540 x 960.
struct Spot {
    Vec2 position{0, 0};  // of the pivot, from the anchors; y runs up
    Vec2 size{0, 0};      // beyond the span of the anchors
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

// Each places the rectangle's *middle*. A distance from a named edge counts inwards; x and y count from the parent's
// middle, to the right and up.

constexpr Spot Anchored(Vec2 anchor, float x, float y, float width, float height) {
    return {{x, y}, {width, height}, anchor, anchor};
}
constexpr Spot Mid(float x, float y, float width, float height) {
    return Anchored({0.5f, 0.5f}, x, y, width, height);
}
constexpr Spot Top(float x, float fromTop, float width, float height) {
    return Anchored({0.5f, 1}, x, -fromTop, width, height);
}
constexpr Spot Bottom(float x, float fromBottom, float width, float height) {
    return Anchored({0.5f, 0}, x, fromBottom, width, height);
}
constexpr Spot Left(float fromLeft, float y, float width, float height) {
    return Anchored({0, 0.5f}, fromLeft, y, width, height);
}
constexpr Spot Right(float fromRight, float y, float width, float height) {
    return Anchored({1, 0.5f}, -fromRight, y, width, height);
}
constexpr Spot TopLeft(float fromLeft, float fromTop, float width, float height) {
    return Anchored({0, 1}, fromLeft, -fromTop, width, height);
}
constexpr Spot TopRight(float fromRight, float fromTop, float width, float height) {
    return Anchored({1, 1}, -fromRight, -fromTop, width, height);
}
constexpr Spot BottomLeft(float fromLeft, float fromBottom, float width, float height) {
    return Anchored({0, 0}, fromLeft, fromBottom, width, height);
}
constexpr Spot BottomRight(float fromRight, float fromBottom, float width, float height) {
    return Anchored({1, 0}, -fromRight, fromBottom, width, height);
}
/// For a child of a row, a column or a list, which places it.
constexpr Spot Sized(float width, float height) {
    return Mid(0, 0, width, height);
}
/// The parent's rectangle, less margins.
constexpr Spot Inset(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, {0, 0}, {1, 1}};
}
constexpr Spot Whole(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

/// Makes `object` itself a canvas.
SceneObject& MakeCanvas(SceneObject& object, int sortOrder = 0);
SceneObject& AddCanvas(Scene& scene, std::string name, int sortOrder = 0);
SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortOrder = 0);

/// Gives `object` itself that rectangle: for the root of a template, or to move a widget.
UiRect& SetSpot(SceneObject& object, const Spot& spot);
/// A rectangle that shows nothing, to hold others.
SceneObject& AddRect(SceneObject& parent, std::string name, const Spot& spot = Whole());
/// The same, with a `CanvasGroup` to fade it by.
CanvasGroup& AddGroup(SceneObject& parent, std::string name, const Spot& spot = Whole());

Vec2 SizeOf(const SceneObject& widget);

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* present = object.Get<T>();
    return present ? *present : object.Add<T>();
}

/// Starts a widget switched off: `screen.badge = Hidden(AddBadge(...))`.
inline SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}
template <std::derived_from<Component> T>
T& Hidden(T& widget) {
    Hidden(widget.Object());
    return widget;
}

}  // namespace widgets
