#include <gtest/gtest.h>

#include "content/ArtPictures.h"
#include "render/ColourGrid.h"

using namespace glimmerfold;
using gf::render::ColourGrid;

namespace {

Picture Make(int w, int h, auto colourAt) {
  Picture p{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto [r, g, b, a] = colourAt(x, y);  // y from the top
      uint8_t* px = &p.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      px[0] = r, px[1] = g, px[2] = b, px[3] = a;
    }
  return p;
}

struct Rgba {
  uint8_t r, g, b, a;
};

// Which pictures get a grid, and of what kind.
TEST(ColourGridTest, BandsForPicturesTheSameAlongAnAxisAGridForSmoothOnesNoneForOthers) {
  struct Case {
    const char* name;
    bool smooth;
    size_t columns, rows;  // lines; 0 0: no grid
  };
  for (const Case& c : std::vector<Case>{{"HudTop", false, 2, 12},
                                         {"Alert", true, 17, 17},
                                         {"Alert", false, 0, 0},
                                         {"White", false, 2, 2},
                                         {"Crate", false, 0, 0},
                                         {"ShootButton", true, 17, 17}}) {
    SCOPED_TRACE(c.name);
    std::optional<Picture> p = ArtPictures::Paint(c.name);
    ASSERT_TRUE(p);
    ColourGrid g = ColourGrid::Of(*p, c.smooth);
    EXPECT_EQ(g.u.size(), c.columns);
    EXPECT_EQ(g.v.size(), c.rows);
    EXPECT_EQ(g.colors.size(), c.columns * c.rows);
  }
}

// Bands go through pixel centres, so between them the colour runs as a linear filter reads
// the texture: the bottom row at v = 0, halfway between two rows at their border, and the
// top row held from its centre to the edge. The same across, for a picture of columns.
TEST(ColourGridTest, BandsReadAsALinearFilterWould) {
  Picture rows = Make(8, 4, [](int, int y) { return Rgba{uint8_t(y * 80), 0, 0, 255}; });  // top row 0
  ColourGrid g = ColourGrid::Of(rows, false);
  ASSERT_EQ(g.u.size(), 2u);
  EXPECT_NEAR(g.At(0.3f, 0.f).r, 240 / 255.f, 1e-4);     // bottom row (y = 3 from the top)
  EXPECT_NEAR(g.At(0.3f, 0.125f).r, 240 / 255.f, 1e-4);  // its centre
  EXPECT_NEAR(g.At(0.9f, 0.25f).r, 200 / 255.f, 1e-4);   // between rows 3 and 2
  EXPECT_NEAR(g.At(0.f, 1.f).r, 0.f, 1e-4);              // the top row up to the edge
  Picture columns = Make(4, 8, [](int x, int) { return Rgba{0, uint8_t(x * 80), 0, 255}; });
  ColourGrid c = ColourGrid::Of(columns, false);
  ASSERT_EQ(c.v.size(), 2u);
  EXPECT_NEAR(c.At(0.25f, 0.6f).g, 40 / 255.f, 1e-4);  // between columns 0 and 1
  EXPECT_NEAR(c.At(1.f, 0.6f).g, 240 / 255.f, 1e-4);
}

// A bar's gradient is drawn from the ends of its straight runs, not from a band for each
// row: every row, read at its centre, still comes within one step of 8-bit colour of the
// picture, and the gold line at its foot keeps its rows.
TEST(ColourGridTest, MergedBandsStayWithinAStepOfEveryRow) {
  std::optional<Picture> bar = ArtPictures::Paint("HudTop");
  ASSERT_TRUE(bar);
  ColourGrid g = ColourGrid::Of(*bar, false);
  ASSERT_FALSE(g.empty());
  EXPECT_LT(g.v.size(), size_t(bar->height) / 4);
  for (int y = 0; y < bar->height; ++y) {  // rows from the top
    const uint8_t* px = &bar->rgba[size_t(y) * size_t(bar->width) * 4];
    const Color c = g.At(0.5f, 1.f - (float(y) + 0.5f) / float(bar->height));
    const float want[4] = {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
    const float got[4] = {c.r, c.g, c.b, c.a};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1.001f / 255.f) << "row " << y << " channel " << k;
  }
  // A straight ramp needs its two ends and the edges that hold them.
  Picture ramp = Make(8, 4, [](int, int y) { return Rgba{uint8_t(y * 80), 0, 0, 255}; });
  EXPECT_EQ(ColourGrid::Of(ramp, false).v.size(), 4u);
}

}  // namespace
