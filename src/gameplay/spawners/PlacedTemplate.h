#pragma once
// A template together with the world pose of the object it stands for in the scene: the
// spawners that copy a scene object "where it stands" use this pose for every copy.
#include "platform/base/Math.h"
#include "platform/object/Template.h"

namespace glimmerfold {

struct PlacedTemplate {
  Template prefab;
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  explicit operator bool() const { return bool(prefab); }
};

}  // namespace glimmerfold
