#pragma once
// The 3D buttons of the pages: on the frame the primary pointer goes down, a ray from the
// main camera through the pointer, up to 100 units, names the object it hits first.
#include <optional>
#include <string>

namespace glimmerfold {

class RayTap {
 public:
  static constexpr float kMaxDistance = 100.f;

  // The name of the object whose collider the ray hits, on the frame the pointer goes down;
  // nothing on other frames, without a main camera, or when the ray meets no collider.
  static std::optional<std::string> HitName(float maxDistance = kMaxDistance);
};

}  // namespace glimmerfold
