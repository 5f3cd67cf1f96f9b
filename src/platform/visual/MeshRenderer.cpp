#include "platform/visual/MeshRenderer.h"

#include <algorithm>

#include "platform/base/FieldTable.h"

const std::vector<Vector2>& MeshRenderer::DefaultBottleProfile() {
  // (radius, height from the base), base to lip.
  static const std::vector<Vector2> profile = {
      {0.0f, 0.0f},   {0.30f, 0.0f},  {0.33f, 0.03f}, {0.33f, 0.52f}, {0.30f, 0.60f}, {0.20f, 0.68f},
      {0.12f, 0.74f}, {0.10f, 0.80f}, {0.10f, 0.94f}, {0.12f, 0.95f}, {0.12f, 1.0f},  {0.0f, 1.0f},
  };
  return profile;
}

const std::vector<Vector2>& MeshRenderer::LatheProfile() const {
  return profile.empty() ? DefaultBottleProfile() : profile;
}

Vector3 MeshRenderer::UnitSize() const {
  switch (shape) {
    case Shape::Capsule: return {1, 2, 1};
    case Shape::Plane: return {1, 0, 1};
    case Shape::Quad: return {1, 1, 0};
    case Shape::Bottle: {
      float r = 0;
      for (auto& p : LatheProfile()) r = std::max(r, p.x);
      return {2 * r, 1, 2 * r};
    }
    default: return {1, 1, 1};
  }
}

void MeshRenderer::Fields(FieldTable& t) {
  t.Add("glass", glass);
  t.Add("emission", emission);
  t.Add("texture", texture);
}
