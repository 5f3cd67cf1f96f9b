#include <gtest/gtest.h>

#include "render/MipChain.h"

namespace {

using gf::render::MipChain;

// Every level halves the one above (odd sizes round down, never below 1) down to 1 × 1.
TEST(MipChainTest, LevelsHalveDownToOnePixel) {
  struct Case {
    int w, h;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {4, 4, {{2, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {8, 1, {{4, 1}, {2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> px(size_t(c.w * c.h * 2), 100);
    auto levels = MipChain::Below(c.w, c.h, 2, px.data());
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.w << " x " << c.h;
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first);
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      EXPECT_EQ(levels[i].pixels.size(), size_t(c.sizes[i].first * c.sizes[i].second * 2));
      for (uint8_t v : levels[i].pixels) EXPECT_EQ(v, 100);  // a flat picture stays flat
    }
  }
  EXPECT_TRUE(MipChain::Below(0, 4, 1, nullptr).empty());
}

// Each pixel is the rounded mean of the four below it, channel by channel.
TEST(MipChainTest, APixelIsTheMeanOfItsFourAndChannelsStaySeparate) {
  // 2 × 2, two channels: the first 0, 10, 20, 31; the second all 200.
  const std::vector<uint8_t> px = {0, 200, 10, 200, 20, 200, 31, 200};
  auto levels = MipChain::Below(2, 2, 2, px.data());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].pixels[0], 15);  // (0 + 10 + 20 + 31 + 2) / 4
  EXPECT_EQ(levels[0].pixels[1], 200);
}

}  // namespace
