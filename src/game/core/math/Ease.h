#pragma once

#include "game/core/math/EaseType.h"

/// Easing curves. None clamps its input: progress past the end extrapolates.
namespace vandrel::Ease {

/// The curve that `type` names, from `start` (progress 0) to `end` (progress 1).
float Evaluate(EaseType type, float start, float end, float progress);

// Time form: the value at elapsed time t of a change by c from b that takes the duration d.
// The exponential curves miss their flat ends by 1/1024 of the change.
float Linear(float t, float b, float c, float d);
float EaseInQuad(float t, float b, float c, float d);
float EaseOutQuad(float t, float b, float c, float d);
float EaseInOutQuad(float t, float b, float c, float d);
float EaseInCubic(float t, float b, float c, float d);
float EaseOutCubic(float t, float b, float c, float d);
float EaseInOutCubic(float t, float b, float c, float d);
float EaseInQuart(float t, float b, float c, float d);
float EaseOutQuart(float t, float b, float c, float d);
float EaseInOutQuart(float t, float b, float c, float d);
float EaseInQuint(float t, float b, float c, float d);
float EaseOutQuint(float t, float b, float c, float d);
float EaseInOutQuint(float t, float b, float c, float d);
float EaseInSine(float t, float b, float c, float d);
float EaseOutSine(float t, float b, float c, float d);
float EaseInOutSine(float t, float b, float c, float d);
float EaseInExpo(float t, float b, float c, float d);
float EaseOutExpo(float t, float b, float c, float d);
float EaseInOutExpo(float t, float b, float c, float d);
float EaseInCirc(float t, float b, float c, float d);
float EaseOutCirc(float t, float b, float c, float d);
float EaseInOutCirc(float t, float b, float c, float d);

// Progress form: `value` runs from 0 to 1.
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);

// Normalised form: the eased fraction, from 0 to 1.
float EaseInCubic(float elapsed, float duration);
float EaseInOutCubic(float elapsed, float duration);

}  // namespace vandrel::Ease
