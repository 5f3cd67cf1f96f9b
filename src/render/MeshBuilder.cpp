/*
 * Generates the vertices and triangles of the unit shapes. Round shapes are described as a list of
 * rings, from bottom to top or from the centre outward, which Revolve sweeps about the Y axis;
 * flat ends are added by Disc. Flat shapes place their corners directly. Every shape built here
 * ends with OrientToNormals, so the code that emits triangles need not care about winding, but the
 * vertex normals must point outward. Nothing is kept between calls.
 */
#include "render/MeshBuilder.h"

#include <cmath>

namespace gf::render {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// One ring of a surface of revolution: radius and height of the ring, the outline's normal
// in (radius, height) space, and the texture's v.
struct Ring {
  float radius;
  float y;
  Vector2 normal;
  float v;
};

void Revolve(MeshData& m, const std::vector<Ring>& rings, int segments) {
  // Indices start from what the mesh already holds, so a sweep can be appended to other parts.
  // They are 16-bit, which limits the whole mesh to 65536 vertices.
  const uint16_t base = uint16_t(m.vertices.size());
  for (const Ring& r : rings)
    for (int j = 0; j <= segments; ++j) {
      // The last vertex of a ring (j = segments) lies where the first does but has u = 1 instead
      // of 0. Sharing one vertex would run the whole texture backwards across the last segment.
      float a = kTwoPi * float(j) / float(segments);
      float c = std::cos(a), s = std::sin(a);
      m.Add({r.radius * c, r.y, r.radius * s}, glm::normalize(Vector3(r.normal.x * c, r.normal.y, r.normal.x * s)),
            {float(j) / float(segments), r.v});
    }
  const int row = segments + 1;
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    // Rings at the same place (a sharp corner) only change the normal: no band between them.
    if (rings[i].radius == rings[i + 1].radius && rings[i].y == rings[i + 1].y) continue;
    for (int j = 0; j < segments; ++j) {
      // a and b are neighbours on the lower ring, c and d the ones after them on the next. With 8
      // segments a row is 9 vertices, so i = 1, j = 2 gives base + 11, 12, 20 and 21.
      uint16_t a = uint16_t(base + i * row + j), b = uint16_t(a + 1);
      uint16_t c = uint16_t(a + row), d = uint16_t(c + 1);
      // On a ring of radius 0 all vertices coincide, so the triangle with an edge on that ring has
      // no area and is left out.
      if (rings[i].radius > 0) m.Triangle(a, b, d);
      if (rings[i + 1].radius > 0) m.Triangle(a, d, c);
    }
  }
}

void Disc(MeshData& m, float radius, float y, bool up, int segments) {
  Vector3 n(0, up ? 1.f : -1.f, 0);
  // The disc has vertices of its own, even where a side wall has the same rim, because its normal
  // is vertical; this keeps the edge sharp.
  uint16_t centre = m.Add({0, y, 0}, n, {0.5f, 0.5f});
  for (int j = 0; j <= segments; ++j) {
    float a = kTwoPi * float(j) / float(segments);
    float c = std::cos(a), s = std::sin(a);
    m.Add({radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  // The order is the same for discs facing up and down; OrientToNormals turns the ones that come
  // out wrong.
  for (int j = 0; j < segments; ++j) m.Triangle(centre, uint16_t(centre + 1 + j), uint16_t(centre + 2 + j));
}

// Half a sphere of radius r centred at height cy, from its pole to its equator (or back).
void Hemisphere(std::vector<Ring>& rings, float r, float cy, bool top, int steps, float v0, float v1) {
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / float(steps);
    // Bottom: from the pole (-90°) up to the equator; top: from the equator to the pole.
    float a = top ? t * kTwoPi / 4 : -kTwoPi / 4 + t * kTwoPi / 4;
    Vector2 n(std::cos(a), std::sin(a));
    // In float a quarter turn lands just past 90°, where the cosine is slightly negative. The max
    // makes the pole's radius exactly 0, which Revolve tests for.
    rings.push_back({std::max(0.f, r * n.x), cy + r * n.y, n, v0 + (v1 - v0) * t});
  }
}

}  // namespace

int MeshBuilder::Segments(int detail) {
  static constexpr int kSegments[kDetailLevels] = {
      24, 12, 8};  // multiples of four: the outline reaches its full width on both axes
  // Detail levels out of range take the nearest valid one.
  return kSegments[std::clamp(detail, 0, kDetailLevels - 1)];
}

MeshData MeshBuilder::Box() {
  MeshData m;
  struct Face {
    Vector3 n, u, v;  // normal, texture right and up
  };
  static const Face faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  // Four vertices per face, 24 in all, since the three faces meeting at a corner need different
  // normals. The first face's a is 0.5 * (n - u - v) = (-0.5, -0.5, -0.5).
  for (const Face& f : faces) {
    uint16_t a = m.Add(0.5f * (f.n - f.u - f.v), f.n, {0, 0});
    uint16_t b = m.Add(0.5f * (f.n + f.u - f.v), f.n, {1, 0});
    uint16_t c = m.Add(0.5f * (f.n + f.u + f.v), f.n, {1, 1});
    uint16_t d = m.Add(0.5f * (f.n - f.u + f.v), f.n, {0, 1});
    m.Triangle(a, b, c);
    m.Triangle(a, c, d);
  }
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::Cylinder(int detail) {
  MeshData m;
  int s = Segments(detail);
  Revolve(m, {{0.5f, -0.5f, {1, 0}, 0}, {0.5f, 0.5f, {1, 0}, 1}}, s);
  Disc(m, 0.5f, -0.5f, false, s);
  Disc(m, 0.5f, 0.5f, true, s);
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::Sphere(int detail) {
  MeshData m;
  int s = Segments(detail);
  std::vector<Ring> rings;
  // Rings from equator to pole: 6, 3 and 3 for the three levels. Without the minimum the coarsest
  // would have 2.
  const int steps = std::max(3, s / 4);
  Hemisphere(rings, 0.5f, 0, false, steps, 0, 0.5f);
  rings.pop_back();  // the equator is the first ring of the top half
  Hemisphere(rings, 0.5f, 0, true, steps, 0.5f, 1);
  Revolve(m, rings, s);
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::Capsule(int detail) {
  MeshData m;
  int s = Segments(detail);
  std::vector<Ring> rings;
  const int steps = std::max(3, s / 4);
  Hemisphere(rings, 0.5f, -0.5f, false, steps, 0, 0.25f);
  // Both equators are kept, at y = -0.5 and 0.5: the band Revolve puts between them is the
  // straight side, with v from 0.25 to 0.75. The capsule is 2 tall in all.
  Hemisphere(rings, 0.5f, 0.5f, true, steps, 0.75f, 1);
  Revolve(m, rings, s);
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::Plane() {
  // A grid, so that light and haze worked out at the corners still suit a large floor.
  MeshData m;
  constexpr int kCells = 10;
  Vector3 n(0, 1, 0);
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x) {
      float u = float(x) / kCells, v = float(z) / kCells;
      m.Add({u - 0.5f, 0, v - 0.5f}, n, {u, v});
    }
  for (int z = 0; z < kCells; ++z)
    for (int x = 0; x < kCells; ++x) {
      uint16_t a = uint16_t(z * (kCells + 1) + x), b = uint16_t(a + 1);
      uint16_t c = uint16_t(a + kCells + 1), d = uint16_t(c + 1);
      m.Triangle(a, b, d);
      m.Triangle(a, d, c);
    }
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::Quad() {
  MeshData m;
  Vector3 n(0, 0, -1);
  uint16_t a = m.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  uint16_t b = m.Add({0.5f, -0.5f, 0}, n, {1, 0});
  uint16_t c = m.Add({0.5f, 0.5f, 0}, n, {1, 1});
  uint16_t d = m.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  m.Triangle(a, b, c);
  m.Triangle(a, c, d);
  m.OrientToNormals();
  return m;
}

std::vector<Vector2> MeshBuilder::Simplify(const std::vector<Vector2>& profile, float tolerance) {
  // Lathe relies on this: its tolerance of 0 at detail 0 keeps the outline whole.
  if (profile.size() <= 2 || tolerance <= 0) return profile;
  std::vector<bool> keep(profile.size(), false);
  keep.front() = keep.back() = true;
  // Douglas-Peucker: keep the point farthest from each chord while it is farther than the tolerance.
  std::vector<std::pair<size_t, size_t>> spans = {{0, profile.size() - 1}};
  while (!spans.empty()) {
    auto [a, b] = spans.back();
    spans.pop_back();
    Vector2 d = profile[b] - profile[a];
    float len = glm::length(d);
    size_t far = a;
    float farDist = 0;
    for (size_t i = a + 1; i < b; ++i) {
      Vector2 w = profile[i] - profile[a];
      // The cross product over the chord's length is the distance from the chord's line. For (0,
      // 0), (1, 0.1), (2, 0) that is 0.2 / 2 = 0.1. If both ends coincide there is no line, and
      // the distance to that point is used.
      float dist = len > 1e-6f ? std::fabs(d.x * w.y - d.y * w.x) / len : glm::length(w);
      if (dist > farDist) farDist = dist, far = i;
    }
    // As the tolerance is above 0, far lies strictly between a and b here; both new spans are
    // shorter and the loop ends.
    if (farDist > tolerance) {
      keep[far] = true;
      spans.push_back({a, far});
      spans.push_back({far, b});
    }
  }
  std::vector<Vector2> out;
  for (size_t i = 0; i < profile.size(); ++i)
    if (keep[i]) out.push_back(profile[i]);
  return out;
}

MeshData MeshBuilder::Card(const std::vector<Vector2>& profile) {
  MeshData m;
  if (profile.size() < 2) return Quad();
  float rMax = 0;
  for (const Vector2& p : profile) rMax = std::max(rMax, p.x);
  if (rMax <= 0) return Quad();
  // The outline's radius at a height (its widest where it runs flat).
  auto radiusAt = [&](float h) {
    float r = 0;
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
      Vector2 a = profile[k], b = profile[k + 1];
      // Several segments may cross one height, as the outline can turn back; the widest counts.
      if (h < std::min(a.y, b.y) || h > std::max(a.y, b.y)) continue;
      r = std::max(r, b.y == a.y ? std::max(a.x, b.x) : a.x + (b.x - a.x) * (h - a.y) / (b.y - a.y));
    }
    return r;
  };
  std::vector<float> heights;
  for (const Vector2& p : Simplify(profile, 0.06f)) heights.push_back(std::clamp(p.y, 0.f, 1.f));
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  const Vector3 n(0, 0, -1);
  for (size_t i = 0; i + 1 < heights.size(); ++i) {
    float h0 = heights[i], h1 = heights[i + 1];
    // The strip is a rectangle, so it must be as wide as the outline anywhere inside it, including
    // at points that Simplify dropped.
    float r = std::max(radiusAt(h0), radiusAt(h1));
    for (const Vector2& p : profile)
      if (p.y >= h0 && p.y <= h1) r = std::max(r, p.x);
    // Scaled so that the widest point reaches 0.5, with a small margin, then capped. A radius half
    // of rMax gives 0.25 * 1.06 + 0.01 = 0.275.
    float x = std::min(0.5f, r / rMax * 0.5f * 1.06f + 0.01f);
    uint16_t a = m.Add({-x, h0 - 0.5f, 0}, n, {0, h0});
    uint16_t b = m.Add({x, h0 - 0.5f, 0}, n, {1, h0});
    uint16_t c = m.Add({x, h1 - 0.5f, 0}, n, {1, h1});
    uint16_t d = m.Add({-x, h1 - 0.5f, 0}, n, {0, h1});
    m.Triangle(a, b, c);
    m.Triangle(a, c, d);
  }
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::GroundDisc() {
  MeshData m;
  // Each ring twice as far as the last: light and haze are worked out at the corners.
  std::vector<float> radii = {0};
  // Powers of two are exact in float, so the loop does reach 1: ten radii, eleven rings with the
  // centre.
  for (float r = 1.f / 512.f; r <= 1.f; r *= 2.f) radii.push_back(r);
  std::vector<Ring> rings;
  for (float r : radii) rings.push_back({r, 0, {0, 1}, r});
  Revolve(m, rings, kGroundDiscSegments);
  m.OrientToNormals();
  return m;
}

MeshData MeshBuilder::Lathe(const std::vector<Vector2>& fullProfile, int detail) {
  MeshData m;
  if (fullProfile.size() < 2) return m;
  static constexpr float kTolerance[kDetailLevels] = {0, 0.01f, 0.025f};
  const std::vector<Vector2> profile = Simplify(fullProfile, kTolerance[std::clamp(detail, 0, kDetailLevels - 1)]);
  const int s = Segments(detail);
  const size_t n = profile.size();
  auto segNormal = [&](size_t i) {  // outward normal of the segment from point i to i + 1
    Vector2 t = profile[i + 1] - profile[i];
    float len = glm::length(t);
    // For an outline going up, (0, 1) gives (1, 0), away from the axis. Coinciding points have no
    // direction and get that same normal.
    return len > 1e-6f ? Vector2(t.y, -t.x) / len : Vector2(1, 0);
  };
  std::vector<Ring> rings;
  const float cosSharp = std::cos(50.f * Mathf::Deg2Rad);
  for (size_t i = 0; i < n; ++i) {
    float r = std::clamp(profile[i].x, 0.f, 0.5f);
    float y = profile[i].y - 0.5f;
    float v = profile[i].y;
    if (i == 0) {
      rings.push_back({r, y, segNormal(0), v});
    } else if (i == n - 1) {
      rings.push_back({r, y, segNormal(n - 2), v});
    } else {
      Vector2 before = segNormal(i - 1), after = segNormal(i);
      // A turn of more than 50° stays a hard edge: two rings in one place, each with its own
      // side's normal. A wall (1, 0) meeting a flat shoulder (0, 1) has dot 0, below about 0.64.
      // Gentler turns share an averaged normal, whose sum cannot be zero.
      if (glm::dot(before, after) < cosSharp) {
        rings.push_back({r, y, before, v});
        rings.push_back({r, y, after, v});
      } else {
        rings.push_back({r, y, glm::normalize(before + after), v});
      }
    }
  }
  Revolve(m, rings, s);
  // An end on the axis is already closed by the sweep; only an open end needs a disc.
  if (float r = std::clamp(profile.front().x, 0.f, 0.5f); r > 0) Disc(m, r, profile.front().y - 0.5f, false, s);
  if (float r = std::clamp(profile.back().x, 0.f, 0.5f); r > 0) Disc(m, r, profile.back().y - 0.5f, true, s);
  m.OrientToNormals();
  return m;
}

}  // namespace gf::render
