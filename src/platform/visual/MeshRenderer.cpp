/*
 * Supplies the renderer with a shape's size and bottle outline. A renderer's own profile wins; an
 * empty one falls back to the single outline shared by the program, which the game may replace.
 */
#include "platform/visual/MeshRenderer.h"

#include <algorithm>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

namespace {
std::vector<Vector2>& InstalledBottleProfile() {
  // A plain jar until the game gives its bottle: (radius, height from the base), base to lip.
  static std::vector<Vector2> profile = {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 1.0f}, {0.0f, 1.0f}};
  return profile;
}
}  // namespace

const std::vector<Vector2>& MeshRenderer::DefaultBottleProfile() { return InstalledBottleProfile(); }

void MeshRenderer::SetDefaultBottleProfile(std::vector<Vector2> profile) {
  // An outline of fewer than two points is ignored and the previous one stays.
  if (profile.size() >= 2) InstalledBottleProfile() = std::move(profile);
}

const std::vector<Vector2>& MeshRenderer::LatheProfile() const {
  return profile.empty() ? DefaultBottleProfile() : profile;
}

Vector3 MeshRenderer::UnitSize() const {
  switch (shape) {
    case Shape::Capsule:
      return {1, 2, 1};
    case Shape::Plane:
      return {1, 0, 1};
    case Shape::Quad:
      return {1, 1, 0};
    case Shape::Bottle: {
      // The widest point sets the width: the plain jar's radius 0.3 gives 0.6 × 1 × 0.6.
      float r = 0;
      for (auto& p : LatheProfile()) r = std::max(r, p.x);
      return {2 * r, 1, 2 * r};
    }
    // Box, cylinder and sphere all fill a unit cube.
    default:
      return {1, 1, 1};
  }
}

void MeshRenderer::Fields(FieldTable& t) { GF_FIELDS(t, glass, emission, texture); }
