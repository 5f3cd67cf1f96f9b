#include "render/MeshData.h"

#include <utility>

namespace gf::render {

uint16_t MeshData::Add(Vector3 p, Vector3 n, Vector2 uv) {
  vertices.push_back({p, n, uv});
  return uint16_t(vertices.size() - 1);
}

void MeshData::Triangle(uint16_t a, uint16_t b, uint16_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void MeshData::OrientToNormals() {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const MeshVertex& a = vertices[indices[i]];
    const MeshVertex& b = vertices[indices[i + 1]];
    const MeshVertex& c = vertices[indices[i + 2]];
    Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
    Vector3 n = a.normal + b.normal + c.normal;
    // The world is left-handed: a triangle that is counter-clockwise on the screen has its
    // cross product pointing away from the viewer, into the shape.
    if (glm::dot(face, n) > 0) std::swap(indices[i + 1], indices[i + 2]);
  }
}

}  // namespace gf::render
