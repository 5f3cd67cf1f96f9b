// The turning helpers of the exponential approaches: spherical interpolation and
// rotate-towards, on the shorter arc and never past the target.
#include <gtest/gtest.h>

#include "platform/base/Math.h"

namespace {

TEST(TurnMathTest, SlerpAndRotateTowardsStopAtTheTarget) {
  const Quaternion from = Quat::Euler(0, 10, 0), to = Quat::Euler(0, 100, 0);
  struct Case {
    float t;           // slerp factor
    float maxDegrees;  // rotate-towards step
    float yaw;         // expected yaw of both
  };
  for (Case c : {Case{0, 0, 10}, Case{0.5f, 45, 55}, Case{1, 90, 100}, Case{3, 500, 100}, Case{-1, -5, 10}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(from, to, c.t), Quat::Euler(0, c.yaw, 0)), 0, 0.05f);
    EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(from, to, c.maxDegrees), Quat::Euler(0, c.yaw, 0)), 0, 0.05f);
  }
}

TEST(TurnMathTest, TurnsTakeTheShorterWayRound) {
  // 350 to 20 degrees of yaw is 30 degrees through 0, not 330 the other way.
  const Quaternion from = Quat::Euler(0, 350, 0), to = Quat::Euler(0, 20, 0);
  EXPECT_NEAR(Quat::Angle(from, to), 30, 0.05f);
  EXPECT_NEAR(Quat::ToEuler(Quat::Slerp(from, to, 0.5f)).y, 5, 0.05f);
  EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(from, to, 10), Quat::identity), 0, 0.05f);
  EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(to, to, 10), to), 0, 1e-4f);
  EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
  EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 7.f), Vector3(2, 4, 6));
}

}  // namespace
