/*
 * Checks the easing curves at their ends and at points worked out by hand, and the punch curve,
 * which starts and ends at rest.
 */
#include <gtest/gtest.h>

#include "platform/anim/Easing.h"

namespace {

// Written out by hand, so a new curve is only covered by the end-point test once it is added here.
const Ease kAll[] = {Ease::Linear,         Ease::EaseInBack,   Ease::EaseOutBack, Ease::EaseOutExpo,
                     Ease::EaseOutElastic, Ease::EaseOutCubic, Ease::Spring};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : kAll) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0), 0) << int(e);
    EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1), 1) << int(e);
    EXPECT_FLOAT_EQ(Easing::Evaluate(e, 2), 1) << int(e);  // clamped
  }
}

TEST(EasingTest, InnerPoints) {
  // Worked by hand from the definitions (back constant 1.70158).
  struct Case {
    Ease ease;
    float t, want;
  };
  // Values below 0 or above 1 are meant: the back, elastic and spring curves overshoot on the way,
  // so only the end points are bound to 0 and 1.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::EaseOutCubic, 0.5f, 0.875f},       // 1 − 0.5³
      {Ease::EaseOutCubic, 0.2f, 0.488f},       // 1 − 0.8³
      {Ease::EaseInBack, 0.5f, -0.0876975f},    // 0.25 × (2.70158 × 0.5 − 1.70158)
      {Ease::EaseOutBack, 0.5f, 1.0876975f},    // 0.25 × (−1.35079 + 1.70158) + 1
      {Ease::EaseOutExpo, 0.1f, 0.5f},          // 1 − 2⁻¹
      {Ease::EaseOutExpo, 0.5f, 0.96875f},      // 1 − 2⁻⁵
      {Ease::EaseOutElastic, 0.1f, 1.25f},      // 2⁻¹ × sin(π/6) + 1
      {Ease::EaseOutElastic, 0.5f, 1.015625f},  // 2⁻⁵ × sin(5π/6 + 2π) + 1
      {Ease::Spring, 0.5f, 1.0510159f},         // (sin(0.25625 π) × 0.5^2.2 + 0.5) × 1.6
  };
  for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.want, 2e-6f) << int(c.ease) << " at " << c.t;
}

TEST(EasingTest, PunchIsZeroAtBothEndsAndSwingsTheWayOfTheAmountFirst) {
  EXPECT_FLOAT_EQ(Easing::Punch(0), 0);
  EXPECT_FLOAT_EQ(Easing::Punch(1), 0);
  EXPECT_NEAR(Easing::Punch(0.075f), 0.594604f, 1e-5f);  // 2^−0.75 × sin(π/2)
  // Three times 0.075, so the sine has gone on from its peak at π/2 to its trough at 3π/2.
  EXPECT_LT(Easing::Punch(0.225f), 0);                   // then back past the rest
}

}  // namespace
