/*
 * Computes easing curves from one ease-in function per family, each working on a progress u from 0
 * to 1. The Out and InOut templates derive the other two shapes, so a change to an ease-in curve
 * reaches all three. Evaluate picks a curve through the kCurves table, and the named functions
 * apply the same shapes without it. The forms that take a duration divide by it, so it must not be
 * zero.
 */
#include "game/core/math/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vandrel::Ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Length of one swing, as a share of the whole progress range.
constexpr float kElasticPeriod = 0.3f;

// Each family is given by its ease-in curve over 0..1; Out and InOut mirror it.
using Curve = float(float);

float Straight(float u) {
    return u;
}
float Quad(float u) {
    return u * u;
}
float Cubic(float u) {
    return u * u * u;
}
float Quart(float u) {
    return Quad(u * u);
}
float Quint(float u) {
    return Quart(u) * u;
}
float Sine(float u) {
    return 1 - std::cos(u * kPi / 2);
}
// Doubles with every tenth of progress: u = 0.5 gives 2^-5 = 0.03125, and u = 1 gives 1.
float Expo(float u) {
    return std::exp2(10 * (u - 1));
}
// A quarter circle: u = 0.6 gives 1 - 0.8 = 0.2. It needs u within -1..1, as the root of a
// negative number is NaN.
float Circ(float u) {
    return 1 - std::sqrt(1 - u * u);
}

// Four parabolic arcs read backwards through v = 1 - u, so the small hops come first and the full
// rise last. For u = 0.5 the second arc applies and gives 0.25 - 0.015625 = 0.234375.
float Bounce(float u) {
    const float v = 1 - u;
    // 7.5625 is 2.75 squared, so each arc reaches zero at (centre ± the root of depth) / 2.75. The
    // limits below are those zeros, which is why neighbouring arcs join without a jump; change
    // them together.
    const auto arc = [v](float centre, float depth) { return depth - 7.5625f * Quad(v - centre / 2.75f); };
    if (v < 1 / 2.75f) return arc(0, 1);
    if (v < 2 / 2.75f) return arc(1.5f, 0.25f);
    if (v < 2.5f / 2.75f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

float Elastic(float u) {
    // Pins both ends exactly: at u = 0 the formula would give about -0.0005, because Expo never
    // reaches zero.
    if (u == 0 || u == 1) return u;
    // The quarter-period shift puts a crest of the wave at u = 1. Before that it swings below the
    // start too: u = 0.85 gives about -0.35.
    return -Expo(u) * std::sin((u - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

// Runs the ease-in backwards and upside down: Out<Quad>(0.25) = 1 - 0.75² = 0.4375.
template <Curve In>
float Out(float u) {
    return 1 - In(1 - u);
}

// Fits the ease-in into the first half and its mirror into the second: InOut<Quad>(0.75) = 1 -
// 0.5² / 2 = 0.875.
template <Curve In>
float InOut(float u) {
    return u < 0.5f ? In(2 * u) / 2 : 1 - In(2 - 2 * u) / 2;
}

/// In the order of EaseType.
constexpr std::array<Curve*, 28> kCurves = {
    Straight,                                //
    Quad,     Out<Quad>,    InOut<Quad>,     //
    Cubic,    Out<Cubic>,   InOut<Cubic>,    //
    Quart,    Out<Quart>,   InOut<Quart>,    //
    Quint,    Out<Quint>,   InOut<Quint>,    //
    Sine,     Out<Sine>,    InOut<Sine>,     //
    Expo,     Out<Expo>,    InOut<Expo>,     //
    Circ,     Out<Circ>,    InOut<Circ>,     //
    Bounce,   Out<Bounce>,  InOut<Bounce>,   //
    Elastic,  Out<Elastic>, InOut<Elastic>,  //
};

}  // namespace

float Evaluate(EaseType type, float start, float end, float progress) {
    // The checked at() throws for a type outside the table. The lerp does not clamp, so Elastic
    // can leave the range from start to end.
    return std::lerp(start, end, kCurves.at(static_cast<size_t>(type))(progress));
}

float Linear(float t, float b, float c, float d) {
    return b + c * t / d;
}
// Here c is the change, not the end value: t = 1, b = 10, c = 20, d = 2 gives 10 + 20 * 0.25 = 15.
float EaseInQuad(float t, float b, float c, float d) {
    return b + c * Quad(t / d);
}
float EaseOutQuad(float t, float b, float c, float d) {
    return b + c * Out<Quad>(t / d);
}
float EaseInOutQuad(float t, float b, float c, float d) {
    return b + c * InOut<Quad>(t / d);
}
float EaseInCubic(float t, float b, float c, float d) {
    return b + c * Cubic(t / d);
}
float EaseOutCubic(float t, float b, float c, float d) {
    return b + c * Out<Cubic>(t / d);
}
float EaseInOutCubic(float t, float b, float c, float d) {
    return b + c * InOut<Cubic>(t / d);
}
float EaseInQuart(float t, float b, float c, float d) {
    return b + c * Quart(t / d);
}
float EaseOutQuart(float t, float b, float c, float d) {
    return b + c * Out<Quart>(t / d);
}
float EaseInOutQuart(float t, float b, float c, float d) {
    return b + c * InOut<Quart>(t / d);
}
float EaseInQuint(float t, float b, float c, float d) {
    return b + c * Quint(t / d);
}
float EaseOutQuint(float t, float b, float c, float d) {
    return b + c * Out<Quint>(t / d);
}
float EaseInOutQuint(float t, float b, float c, float d) {
    return b + c * InOut<Quint>(t / d);
}
float EaseInSine(float t, float b, float c, float d) {
    return b + c * Sine(t / d);
}
float EaseOutSine(float t, float b, float c, float d) {
    return b + c * Out<Sine>(t / d);
}
float EaseInOutSine(float t, float b, float c, float d) {
    return b + c * InOut<Sine>(t / d);
}
float EaseInExpo(float t, float b, float c, float d) {
    return b + c * Expo(t / d);
}
float EaseOutExpo(float t, float b, float c, float d) {
    return b + c * Out<Expo>(t / d);
}
float EaseInOutExpo(float t, float b, float c, float d) {
    return b + c * InOut<Expo>(t / d);
}
float EaseInCirc(float t, float b, float c, float d) {
    return b + c * Circ(t / d);
}
float EaseOutCirc(float t, float b, float c, float d) {
    return b + c * Out<Circ>(t / d);
}
float EaseInOutCirc(float t, float b, float c, float d) {
    return b + c * InOut<Circ>(t / d);
}
// Blends towards an end value instead of adding a change: from 10 to 20, value 0.5 gives 12.34375.
float EaseInBounce(float start, float end, float value) {
    return std::lerp(start, end, Bounce(value));
}
float EaseOutBounce(float start, float end, float value) {
    return std::lerp(start, end, Out<Bounce>(value));
}
float EaseInOutBounce(float start, float end, float value) {
    return std::lerp(start, end, InOut<Bounce>(value));
}
float EaseInElastic(float start, float end, float value) {
    return std::lerp(start, end, Elastic(value));
}
float EaseOutElastic(float start, float end, float value) {
    return std::lerp(start, end, Out<Elastic>(value));
}
float EaseInOutElastic(float start, float end, float value) {
    return std::lerp(start, end, InOut<Elastic>(value));
}

float EaseInCubic(float elapsed, float duration) {
    return Cubic(elapsed / duration);
}
float EaseInOutCubic(float elapsed, float duration) {
    return InOut<Cubic>(elapsed / duration);
}

}  // namespace vandrel::Ease
