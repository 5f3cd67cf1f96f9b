/*
 * Paints the game's pictures by name and judges them by their pixels: size, share of covered
 * pixels, and where marks may lie. It also checks that other spellings of a name lead to the same
 * canonical one, and that the bottle pattern layers differ from each other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "content/ArtPictures.h"

using namespace glimmerfold;

namespace {

// Share of pixels that are at least half covered.
float Coverage(const Picture& p) {
  // Alpha is the fourth byte of each pixel, hence the start at 3. Alphas 255, 128, 127 and 0 in a
  // 2 by 2 picture give 2 / 4 = 0.5.
  size_t n = 0;
  for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] >= 128;
  return float(n) / float(p.width * p.height);
}

TEST(ArtPicturesTest, EveryNamePaintsAPictureOfItsKind) {
  for (const std::string& name : ArtPictures::Names()) {
    SCOPED_TRACE(name);
    std::optional<Picture> p = ArtPictures::Paint(name);
    ASSERT_TRUE(p);
    ASSERT_GT(p->width, 0);
    EXPECT_EQ(p->rgba.size(), size_t(p->width) * size_t(p->height) * 4);
    float cover = Coverage(*p);
    if (ArtPictures::Tiles(name) || name == "Crate" || name == "White") {
      // An exact comparison holds here: when every pixel counts, a number is divided by itself.
      EXPECT_EQ(cover, 1.f);  // surfaces are solid everywhere
    } else if (name == "Clear") {
      EXPECT_EQ(cover, 0.f);
    } else if (name != "Glow" && name != "Gradient" && name != "Alert" && name != "HudTop") {
      EXPECT_GT(cover, 0.03f);  // shapes and icons: some paint, on a clear ground
    }
    if (ArtPictures::CutsOut(name)) {
      EXPECT_LT(cover, 0.95f);
    }
  }
}

TEST(ArtPicturesTest, NamesAreFoundByTheLevelsNamesAndRegardlessOfCase) {
  struct Case {
    const char* asked;
    const char* canonical;
  };
  // An unknown name and the empty one both give an empty canonical name, not an error.
  const Case cases[] = {
      {"crosshair", "Crosshair"},      {"shoot_up", "ShootButton"}, {"shoot_down", "ShootButtonPressed"},
      {"pause_button", "PauseButton"}, {"touchpad", "Clear"},       {"CRATE", "Crate"},
      {"iconcoin", "IconCoin"},        {"nothing-like-it", ""},     {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(ArtPictures::Canonical(c.asked), c.canonical) << c.asked;
  EXPECT_FALSE(ArtPictures::Paint("nothing-like-it"));
  EXPECT_TRUE(ArtPictures::Tiles("brick"));
  EXPECT_FALSE(ArtPictures::Tiles("Crate"));
}

TEST(ArtPicturesTest, PatternLayersAreDistinctAndLabelsStayInTheirBand) {
  std::vector<Picture> layers = ArtPictures::PatternLayers();
  ASSERT_EQ(layers.size(), 10u);
  // Equal layers would share one hash, leaving the set smaller than the list at the end.
  std::set<size_t> distinct;  // hashes of the layers' bytes
  for (size_t i = 0; i < layers.size(); ++i) {
    SCOPED_TRACE(i);
    const Picture& p = layers[i];
    ASSERT_EQ(p.width, ArtPictures::kPatternWidth);
    ASSERT_EQ(p.height, ArtPictures::kPatternHeight);
    distinct.insert(
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(p.rgba.data()), p.rgba.size())));
    int marked = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const uint8_t* px = &p.rgba[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
        // Row 0 is the top, so v runs downwards: with 100 rows, row 0 gives 0.995 and row 99 gives
        // 0.005.
        float v = 1.f - (float(y) + 0.5f) / float(p.height);  // height up the bottle
        if (px[0] > 128) ++marked;
        // The first five layers are labels, with marks in red and the label in green; the other
        // five may mark any height.
        if (i < 5 && (v < 0.13f || v > 0.53f)) {
          EXPECT_EQ(px[0], 0) << "mark outside the label at " << v;
          EXPECT_EQ(px[1], 0) << "label outside its band at " << v;
        }
      }
    // Marks cover part of the cell: neither nothing nor everything.
    float share = float(marked) / float(p.width * p.height);
    // The label band is 0.4 of the height, so staying below 0.4 means the marks don't fill it.
    EXPECT_GT(share, i < 5 ? 0.03f : 0.1f);
    EXPECT_LT(share, i < 5 ? 0.4f : 0.7f);
  }
  EXPECT_EQ(distinct.size(), layers.size());
}

}  // namespace
