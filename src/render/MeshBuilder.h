#pragma once
// Builds the unit shapes the renderer draws (see MeshRenderer.h for their sizes), in the
// game's axes (X right, Y up, Z forward). Round shapes take a detail level: 0 is the full
// mesh for objects near the camera, 1 and 2 are coarser ones for the distance.
#include <vector>

#include "platform/base/Math.h"
#include "render/MeshData.h"

namespace gf::render {

class MeshBuilder {
 public:
  static constexpr int kDetailLevels = 3;

  static MeshData Box();
  static MeshData Cylinder(int detail = 0);
  static MeshData Sphere(int detail = 0);
  static MeshData Capsule(int detail = 0);
  static MeshData Plane();
  static MeshData Quad();
  // A flat disc of radius 1 at y = 0 facing +Y, in rings that grow outward (the far ground).
  static constexpr int kGroundDiscSegments = 32;
  static MeshData GroundDisc();
  // Turns a lathe outline (radius, height 0..1 from the base, bottom to top) about Y; the
  // result is 1 tall with its base at y = -0.5, closed at the bottom and the top. An outline
  // of fewer than two points gives an empty mesh.
  static MeshData Lathe(const std::vector<Vector2>& profile, int detail = 0);

  // A flat card the shape of a lathe outline seen from the side, a little larger all round:
  // x in -0.5..0.5 across the widest point, y -0.5..0.5, facing -Z (distant bottles).
  static MeshData Card(const std::vector<Vector2>& profile);
  // The outline without the points that lie within `tolerance` of the line through their
  // neighbours (the ends are kept).
  static std::vector<Vector2> Simplify(const std::vector<Vector2>& profile, float tolerance);
  // Segments around a round shape at a detail level.
  static int Segments(int detail);
};

}  // namespace gf::render
