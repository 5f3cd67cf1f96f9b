#pragma once
// Easing curves for tweens: each maps the normalised time t (0..1) to the progress of the
// value, 0 at the start and 1 at the end. Some overshoot in between (back, elastic, spring).
enum class Ease { Linear, EaseInBack, EaseOutBack, EaseOutExpo, EaseOutElastic, EaseOutCubic, Spring };

namespace Easing {
float Linear(float t);
// Pulls back a little below 0 first, then accelerates to 1.
float EaseInBack(float t);
// Shoots a little past 1, then settles.
float EaseOutBack(float t);
// Fast start, exponential slow-down: 1 - 2^(-10 t), exactly 1 at t = 1.
float EaseOutExpo(float t);
// Overshoots and rings about 1 with a decaying sine (period 0.3).
float EaseOutElastic(float t);
// 1 - (1 - t)^3.
float EaseOutCubic(float t);
// A damped oscillation that overshoots 1 once and settles.
float Spring(float t);
// The curve chosen by `ease`; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);
// The shake used by punch tweens: 0 at both ends, a decaying sine in between (first peak about 0.63).
float Punch(float t);
}  // namespace Easing
