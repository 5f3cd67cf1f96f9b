#pragma once
// A triangle mesh in CPU memory, ready to upload: interleaved vertices and 16-bit indices.
// Triangles face outward counter-clockwise as seen on the screen.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace gf::render {

struct MeshVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};  // 0..1 over a face (boxes) or around and up (round shapes)
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // three per triangle

  int triangleCount() const { return int(indices.size() / 3); }
  // Adds a vertex and returns its index.
  uint16_t Add(Vector3 p, Vector3 n, Vector2 uv);
  void Triangle(uint16_t a, uint16_t b, uint16_t c);
  // Swaps the triangles whose winding disagrees with their vertex normals, so that every
  // triangle is counter-clockwise on the screen when seen from its outside.
  void OrientToNormals();
};

}  // namespace gf::render
