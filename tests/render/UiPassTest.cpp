#include <gtest/gtest.h>

#include "render/UiPass.h"

namespace {

using gf::render::UiPass;

TEST(UiPassTest, PanelsAreRoundedButScreenFillersAndThinLinesAreNot) {
  struct Case {
    float w, h;
    int sw, sh;
    float want;
  };
  const Case cases[] = {
      {1280, 720, 1280, 720, 0},   // a background
      {1280, 80, 1280, 720, 0},    // a bar across the screen
      {300, 4, 1280, 720, 0},      // a rule
      {300, 80, 1280, 720, 16},    // a button: the usual radius
      {40, 30, 1280, 720, 6.6f},   // a small badge: a fifth of its height or so
      {600, 200, 2560, 1440, 32},  // the radius grows with the screen
  };
  for (const Case& c : cases)
    EXPECT_NEAR(UiPass::PanelRadius(c.w, c.h, c.sw, c.sh), c.want, 0.01f) << c.w << " x " << c.h;
}

}  // namespace
