/*
 * Builds, reads back and blends rotations, taking and returning angles in degrees. Input
 * quaternions are normalized before use, so their scale does not matter. RotateTowards measures
 * the gap with Angle and hands Slerp the matching fraction of it.
 */
#include "platform/base/Math.h"

namespace Quat {
Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, glm::normalize(axis));
}

Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  // fmod keeps the sign: -370 leaves -10, which becomes 350.
  if (r < 0) r += 360.f;
  // A tiny negative such as -1e-9 rounds to exactly 360 in the line above; this makes it 0.
  if (r >= 360.f) r -= 360.f;
  return r;
}

Vector3 ToEuler(const Quaternion& qIn) {
  // R = Ry * Rx * Rz. Column-major glm: m[col][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // Row 1, column 2 of R is -sin(pitch).
  float sx = -m[2][1];
  sx = Mathf::Clamp(sx, -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  // Near the poles yaw and roll turn about the same line: Euler(90, 50, 20) reads back as about
  // (90, 30, 0).
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: put the whole turn into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  if (glm::length(forward) < 1e-6f) return identity;
  Vector3 f = glm::normalize(forward);
  Vector3 r = glm::cross(up, f);
  // With forward parallel to up the cross product vanishes, so world forward stands in for up,
  // then X for the side axis.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3::forward, f);
  if (glm::length(r) < 1e-6f) r = Vec3::right;
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value.
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return d >= 1.f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  Quaternion from = glm::normalize(a), to = glm::normalize(b);
  if (glm::dot(from, to) < 0) to = -to;  // the shorter way round
  return glm::normalize(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.f) return glm::normalize(to);
  // A 90 degree gap with a limit of 30 gives t = 1/3; a negative limit gives a negative t, which
  // Slerp clamps to 0.
  return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}
}  // namespace Quat
