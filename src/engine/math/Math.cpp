/*
 * Implements the scalar, vector, rotation and box helpers on top of glm. Normalized turns very
 * short vectors into zero, and the functions that need a direction test for that zero, falling
 * back to a plain blend, a zero angle, no rotation or another axis. Rotations between directions
 * end in AngleAxis, which takes degrees.
 */
#include "engine/math/Math.h"

#include <limits>

float MoveTowards(float from, float to, float step) {
    // A gap within the step lands exactly on the target, so repeated calls settle instead of
    // swinging around it.
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

float Repeat(float value, float length) {
    // Floor also brings negatives into range: -90 over 360 gives 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to the length itself, and a zero length gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 10, 13 comes back as 10 - |13 - 10| = 7.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; the other way, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The smallest normal float as a lower limit lets two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : kZero;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
    // Direction and length blend apart, so halfway between lengths 2 and 4 the result has length
    // 3.
    return Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

float Angle(Vec3 a, Vec3 b) {
    if (Normalized(a) == kZero || Normalized(b) == kZero) return 0;
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees, and the lengths cancel out.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    if (degrees == kZero) return kNoRotation;
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the turned forward axis, and this is its horizontal length. It is never
    // negative, so x stays within a quarter turn of level.
    const float level = std::hypot(m[2][0], m[2][2]);
    Vec3 radians{std::atan2(-m[2][1], level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down, y and z turn about the same axis
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Without the cut-off, a rounding error just below zero would wrap to almost 360.
    const auto wrapped = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // Forward is parallel to up, or zero, which yields no rotation.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel or opposite vectors have no cross product, but a half turn still needs a
    // perpendicular axis. Right replaces up where `from` is nearly vertical.
    if (axis == kZero) axis = Cross(from, std::abs(Normalized(from).y) < 0.9f ? kUp : kRight);
    return AngleAxis(Angle(from, to), axis);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter
    // way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    return 2 * std::acos(Clamp01(std::abs(glm::dot(a, b)))) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    // A point is a box without size, so points on a face count as inside.
    return Intersects({point, kZero});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

Bounds Bounds::Joined(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach = kZero;
    // Absolute values add up what each turned axis contributes: a unit-extent box turned 45
    // degrees about y reaches 1.41 in x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}
