#pragma once
// What an object looks like, as data for the renderer: a unit shape scaled by the
// object's transform, a colour, and looks. Unit shapes, in the object's own axes:
//   Box       1 × 1 × 1, centred
//   Cylinder  radius 0.5, height 1 along Y, centred
//   Sphere    diameter 1, centred
//   Capsule   radius 0.5, height 2 along Y (caps included), centred
//   Plane     1 × 1 in X and Z at y = 0, facing +Y
//   Quad      1 × 1 in X and Y at z = 0, facing -Z (towards a camera looking along +Z)
//   Bottle    height 1 along Y, centred (base at y = -0.5): the lathe of `profile`, or of
//             DefaultBottleProfile() when it is empty
// Patterns mark bottle kinds apart without relying on colour (stripes around, dots,
// rings, checker, zigzag), drawn in patternColor over color.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

class MeshRenderer : public Behaviour {
 public:
  enum class Shape { Box, Cylinder, Sphere, Capsule, Plane, Bottle, Quad };
  enum class Pattern { None, Stripes, Dots, Rings, Checker, Zigzag };

  Shape shape = Shape::Box;
  // Lathe outline for Bottle, bottom to top: (radius, height) with height 0..1 from the base
  // and radius up to 0.5.
  std::vector<Vector2> profile;
  Color color = Color::White();
  bool glass = false;  // see-through and shiny; color.a gives the opacity
  float emission = 0;  // glow, 0 none .. 1 strong, in color
  Pattern pattern = Pattern::None;
  Color patternColor = Color::White();
  std::string texture;  // optional picture name laid over the surface
  bool castShadows = false;

  // A wine-bottle outline: round body, shoulder, narrow neck, lip.
  static const std::vector<Vector2>& DefaultBottleProfile();
  // The game gives its bottle's shape at start (two points at least, base to lip).
  static void SetDefaultBottleProfile(std::vector<Vector2> profile);
  // The profile the renderer should lathe (profile, or the default when empty).
  const std::vector<Vector2>& LatheProfile() const;
  // Size of the unit shape in local units (before the transform's scale).
  Vector3 UnitSize() const;

  void Fields(FieldTable& t) override;
};
