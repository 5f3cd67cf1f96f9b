#include "platform/anim/Easing.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual back overshoot: about 10 % past the end
}  // namespace

namespace Easing {

float Linear(float t) { return t; }

float EaseInBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

float EaseOutBack(float t) {
  float u = t - 1;
  return u * u * ((kBack + 1) * u + kBack) + 1;
}

float EaseOutExpo(float t) { return t >= 1 ? 1.f : 1.f - std::exp2(-10.f * t); }

float EaseOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Period 0.3 of the normalised time, the sine shifted so that it starts at its zero.
  return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
}

float EaseOutCubic(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}

float Spring(float t) {
  // A sine whose frequency rises with t, damped by (1 − t)^2.2, riding on the straight line,
  // with an extra gain that fades out: starts at 0, overshoots 1 once, settles at 1.
  float u = 1 - t;
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) + t) * (1.f + 1.2f * u);
}

float Evaluate(Ease ease, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (ease) {
    case Ease::Linear:
      return Linear(t);
    case Ease::EaseInBack:
      return EaseInBack(t);
    case Ease::EaseOutBack:
      return EaseOutBack(t);
    case Ease::EaseOutExpo:
      return EaseOutExpo(t);
    case Ease::EaseOutElastic:
      return EaseOutElastic(t);
    case Ease::EaseOutCubic:
      return EaseOutCubic(t);
    case Ease::Spring:
      return Spring(t);
  }
  return t;
}

float Punch(float t) {
  if (t <= 0 || t >= 1) return 0;
  // Decaying sine with period 0.3: the first swing goes the way of the amount.
  return std::exp2(-10.f * t) * std::sin(t * (2.f * kPi / 0.3f));
}

}  // namespace Easing
