/*
 * Checks the geometry that MeshBuilder returns, working on plain vertex and index data with no GL
 * context opened. A table of named shapes, each paired with a function that builds it and the
 * bounds it should fill, feeds the test of bounds, normals and winding. The other tests cover
 * triangle counts by detail, outlines too short to lathe, outline simplification and the flat card
 * for a bottle. The lathe and card checks use the game's own bottle outline, so a change to that
 * profile is tested here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/GameContent.h"
#include "platform/visual/MeshRenderer.h"
#include "render/MeshBuilder.h"

using namespace glimmerfold;

namespace {

using gf::render::MeshBuilder;
using gf::render::MeshData;

struct ShapeCase {
  std::string name;
  std::function<MeshData()> build;
  Vector3 min, max;  // the unit shape's bounds (MeshRenderer.h)
};

const std::vector<Vector2>& Bottle() { return GameBottleProfile(); }

std::vector<ShapeCase> Shapes() {
  // The outline's widest point gives the lathed bottle's expected x and z bounds, so they follow
  // the profile, while the height must span -0.5 to 0.5 whatever the outline.
  float r = 0;
  for (const Vector2& p : Bottle()) r = std::max(r, p.x);
  std::vector<ShapeCase> cases = {
      {"box", [] { return MeshBuilder::Box(); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"plane", [] { return MeshBuilder::Plane(); }, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
      {"quad", [] { return MeshBuilder::Quad(); }, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
      {"ground disc", [] { return MeshBuilder::GroundDisc(); }, {-1, 0, -1}, {1, 0, 1}},
  };
  for (int d = 0; d < MeshBuilder::kDetailLevels; ++d) {
    std::string s = " detail " + std::to_string(d);
    // The detail is captured by value because the function runs after this loop has ended, when a
    // reference to it would dangle.
    cases.push_back(
        {"cylinder" + s, [d] { return MeshBuilder::Cylinder(d); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    cases.push_back({"sphere" + s, [d] { return MeshBuilder::Sphere(d); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    cases.push_back({"capsule" + s, [d] { return MeshBuilder::Capsule(d); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}});
    cases.push_back({"bottle" + s, [d] { return MeshBuilder::Lathe(Bottle(), d); }, {-r, -0.5f, -r}, {r, 0.5f, r}});
  }
  return cases;
}

TEST(MeshBuilderTest, ShapesFillTheirUnitBoundsAndFaceOutward) {
  for (const ShapeCase& c : Shapes()) {
    SCOPED_TRACE(c.name);
    MeshData m = c.build();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // The bounds start inside out, so the first vertex replaces both.
    Vector3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-3f);
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(lo[k], c.min[k], 0.02f);
      EXPECT_NEAR(hi[k], c.max[k], 0.02f);
    }
    // Counter-clockwise on the screen from outside: in the left-handed world the cross
    // product of the edges points into the shape, against the normals.
    int wrong = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const auto& a = m.vertices[m.indices[i]];
      const auto& b = m.vertices[m.indices[i + 1]];
      const auto& d = m.vertices[m.indices[i + 2]];
      Vector3 face = glm::cross(b.position - a.position, d.position - a.position);
      if (glm::length(face) < 1e-7f) continue;  // a sliver at a pole
      // Summing the corner normals judges a smooth face by its average direction. For a top face
      // with normals (0, 1, 0), edges (1, 0, 0) and (0, 0, 1) cross to (0, -1, 0); the dot product
      // is -3, so the winding is right.
      if (glm::dot(face, a.normal + b.normal + d.normal) > 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(MeshBuilderTest, CoarserDetailHasFewerTriangles) {
  for (auto build :
       {std::function<MeshData(int)>(MeshBuilder::Sphere), std::function<MeshData(int)>(MeshBuilder::Cylinder),
        std::function<MeshData(int)>([](int d) { return MeshBuilder::Lathe(Bottle(), d); })}) {
    // Detail 0 is the finest; the counts must drop strictly, so two levels with equal counts fail.
    int fine = build(0).triangleCount(), mid = build(1).triangleCount(), coarse = build(2).triangleCount();
    EXPECT_GT(fine, mid);
    EXPECT_GT(mid, coarse);
  }
}

TEST(MeshBuilderTest, LatheOfTooShortAnOutlineIsEmpty) {
  EXPECT_TRUE(MeshBuilder::Lathe({}).indices.empty());
  EXPECT_TRUE(MeshBuilder::Lathe({{0.3f, 0}}).indices.empty());
}

TEST(MeshBuilderTest, SimplifyKeepsTheEndsAndTheCorners) {
  // With a tolerance of 0.01 the second point goes, being only 0.0001 off the line between its
  // neighbours, and so does (0.2, 0.5), which lies on the straight side. The corner at (0.2, 0)
  // stays. A tolerance of 0 keeps all five, even the point on the line.
  std::vector<Vector2> outline = {{0, 0}, {0.1f, 0.0001f}, {0.2f, 0}, {0.2f, 0.5f}, {0.2f, 1}};
  std::vector<Vector2> kept = MeshBuilder::Simplify(outline, 0.01f);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.front(), outline.front());
  EXPECT_EQ(kept[1], Vector2(0.2f, 0));
  EXPECT_EQ(kept.back(), outline.back());
  EXPECT_EQ(MeshBuilder::Simplify(outline, 0).size(), outline.size());
}

TEST(MeshBuilderTest, BottleCardCoversTheBottleAtEveryHeight) {
  MeshData card = MeshBuilder::Card(Bottle());
  float r = 0;
  for (const Vector2& p : Bottle()) r = std::max(r, p.x);
  for (const Vector2& p : Bottle()) {
    // Outline heights run from 0 at the base while the card is centred on 0, hence the shift by
    // 0.5. The clamp keeps the end points just inside the card: height 0 becomes -0.499.
    float y = std::clamp(p.y, 0.001f, 0.999f) - 0.5f;
    float widest = 0;  // the card's half width at that height
    for (size_t i = 0; i < card.indices.size(); i += 3) {
      float ylo = 1e9f, yhi = -1e9f, x = 0;
      for (int k = 0; k < 3; ++k) {
        const Vector3& v = card.vertices[card.indices[i + size_t(k)]].position;
        ylo = std::min(ylo, v.y);
        yhi = std::max(yhi, v.y);
        x = std::max(x, std::fabs(v.x));
      }
      if (y >= ylo - 1e-4f && y <= yhi + 1e-4f) widest = std::max(widest, x);
    }
    // The card's half width is 0.5 where the bottle is widest, so radii are scaled by 0.5 / r: a
    // point at half the greatest radius needs at least 0.25.
    EXPECT_GE(widest, p.x / r * 0.5f) << "height " << p.y;
  }
}

}  // namespace
