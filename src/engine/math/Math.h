#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward, one unit a metre. Angles are degrees. Blends clamp their factor.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vec3 kZero{0, 0, 0}, kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline constexpr Vec3 kLeft{-1, 0, 0}, kDown{0, -1, 0}, kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) {
    return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t));
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
float MoveTowards(float from, float to, float step);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Vec3 Slerp(Vec3 from, Vec3 to, float t);
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Each angle from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Where a thing stands in its parent, as an author writes it.
struct Placement {
    Vec3 position = kZero;
    Vec3 rotation = kZero;  // Euler degrees
    Vec3 scale = kOne;

    Mat4 Matrix() const { return Compose(position, Euler(rotation), scale); }
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;
};

/// A box along the axes.
struct Bounds {
    Vec3 center = kZero;
    Vec3 extents = kZero;  // half the size

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Bounds Joined(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
