#pragma once

#include "engine/math/Math.h"

inline Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}
inline Rect Grown(Rect rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}
inline Rect Moved(Rect rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}
/// Empty where they do not meet.
inline Rect Overlap(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline bool IsEmpty(Rect rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}
/// The box around a rectangle of that matrix's x-y plane.
inline Rect Transformed(Rect rect, const Mat4& matrix) {
    const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.Size().x) + glm::abs(Vec2(matrix[1]) * rect.Size().y);
    return Around(matrix * Vec4(rect.Center(), 0, 1), size);
}
