/*
 * Checks how text becomes glyph quads: decoding UTF-8, breaking and aligning lines, scaling, and
 * falling back when a glyph is missing. The layout tests share one atlas, loaded once for the
 * suite, and skip where the regular font file cannot be opened. Decoding needs no font and runs
 * anywhere. The cache test stands apart: it loads its own atlases through a file in the temp
 * directory and compares each with the first one built.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "render/FontAtlas.h"
#include "render/TextLayout.h"

namespace {

using gf::render::FontAtlas;
using gf::render::TextBlock;
using gf::render::TextLayout;

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Loading two faces is done once per suite, not per test, so the atlas is static and handed out
// const: no test may change it for the next.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without the font, font_ stays null and SetUp turns that into a skip for each test.
    if (!std::ifstream(kRegular)) return;
    font_ = new FontAtlas;
    font_->Load(kRegular, kBold);
  }
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
  }
  void SetUp() override {
    if (!font_ || !font_->loaded()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  }
  // Dereferences without a check. That holds because a skip in SetUp keeps the test body from
  // running.
  static const FontAtlas& font() { return *font_; }
  static inline FontAtlas* font_ = nullptr;
};

TEST(TextDecodeTest, Utf8BecomesCodePointsAndBadBytesBecomeReplacements) {
  struct Case {
    std::string text;
    std::vector<uint32_t> want;
  };
  // Two bytes as worked example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. Some literals are split in
  // two because a hex escape swallows every hex digit after it, so "\xAC5" would not be two
  // characters. In the last case the broken sequence costs one replacement, the '(' survives as
  // itself, and the stray A1 gets a replacement of its own.
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xA9", {0xE9}},  // é
      {"\xE2\x82\xAC"
       "5",
       {0x20AC, '5'}},                  // €5
      {"\xF0\x9F\x8E\xAF", {0x1F3AF}},  // four bytes
      {"\xFF"
       "a",
       {0xFFFD, 'a'}},                          // not a lead byte
      {"\xC3", {0xFFFD}},                       // cut short
      {"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}},  // bad continuation
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::Decode(c.text), c.want) << c.text;
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndBetweenWordsWithinTheWidth) {
  TextBlock one = TextLayout::Lay(font(), "Score 1250", 20, false);
  EXPECT_EQ(one.lines, 1);
  EXPECT_GT(one.size.x, 50.f);
  // Three newlines give four lines: the empty one between b and c counts too.
  EXPECT_EQ(TextLayout::Lay(font(), "a\nb\n\nc", 20, false).lines, 4);

  const float width = 120;
  TextBlock wrapped = TextLayout::Lay(font(), "Here are 100 coins to start with, thanks for playing", 20, false, width);
  EXPECT_GE(wrapped.lines, 4);
  for (const auto& q : wrapped.quads) EXPECT_LE(q.p1.x, width + 4.f);
  // Lines step down by the line height.
  EXPECT_NEAR(wrapped.size.y, font().lineHeight() * 0.5f * float(wrapped.lines), 1.f);

  // A word longer than the width is broken where it overflows.
  TextBlock word = TextLayout::Lay(font(), "Supercalifragilistic", 20, false, 60);
  EXPECT_GE(word.lines, 3);
  for (const auto& q : word.quads) EXPECT_LE(q.p1.x, 64.f);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  const float width = 400;
  // Leftmost and rightmost quad edge. The start values are reversed, so the first quad replaces
  // both.
  auto span = [](const TextBlock& b) {
    float lo = 1e9f, hi = -1e9f;
    for (const auto& q : b.quads) lo = std::min(lo, q.p0.x), hi = std::max(hi, q.p1.x);
    return std::make_pair(lo, hi);
  };
  auto [l0, l1] = span(TextLayout::Lay(font(), "PLAY", 40, true, width, TextLayout::Align::Left));
  auto [c0, c1] = span(TextLayout::Lay(font(), "PLAY", 40, true, width, TextLayout::Align::Center));
  auto [r0, r1] = span(TextLayout::Lay(font(), "PLAY", 40, true, width, TextLayout::Align::Right));
  EXPECT_LT(l0, 5.f);
  EXPECT_NEAR((c0 + c1) * 0.5f, width * 0.5f, 3.f);
  EXPECT_GT(r1, width - 5.f);
  // Alignment may only shift the line; its extent stays the same.
  EXPECT_NEAR(l1 - l0, r1 - r0, 0.5f);
}

TEST_F(TextLayoutTest, BoldIsWiderAndSizeScalesTheBlock) {
  float regular = TextLayout::LineWidth(font(), "CONTINUE", 30, false);
  EXPECT_GT(TextLayout::LineWidth(font(), "CONTINUE", 30, true), regular);
  EXPECT_NEAR(TextLayout::LineWidth(font(), "CONTINUE", 60, false), 2 * regular, 1.f);
  EXPECT_EQ(TextLayout::Lay(font(), "", 30, false).quads.size(), 0u);
  // Spaces advance the pen but draw nothing, so they add no quads.
  EXPECT_EQ(TextLayout::Lay(font(), "   ", 30, false).quads.size(), 0u);
}

TEST_F(TextLayoutTest, MissingGlyphsFallBackToAQuestionMark) {
  // The bytes are valid UTF-8 for U+4E2D, so the fallback under test is the glyph lookup's, not
  // the decoder's.
  TextBlock b = TextLayout::Lay(font(), "\xE4\xB8\xAD", 20, false);  // a CJK sign DejaVu Sans lacks
  ASSERT_EQ(b.quads.size(), 1u);
  TextBlock q = TextLayout::Lay(font(), "?", 20, false);
  EXPECT_EQ(b.quads[0].uv0, q.quads[0].uv0);
}

}  // namespace

namespace {

// The atlas kept in a file is the one built from the fonts; a file that does not fit them
// (cut short, or from other fonts) is built again and written over.
TEST(FontAtlasCacheTest, AKeptAtlasReadsBackTheSameAndABadOneIsRebuilt) {
  if (!std::ifstream(kRegular)) GTEST_SKIP() << "no DejaVu Sans on this machine";
  std::string cache = ::testing::TempDir() + "/gf-font-atlas-test.bin";
  // A file left by an earlier run would be read instead of built, and the first load must prove
  // the writing.
  std::remove(cache.c_str());
  FontAtlas built;
  ASSERT_TRUE(built.Load(kRegular, kBold, cache));
  ASSERT_TRUE(std::ifstream(cache).good());
  // Takes pixels, metrics and a sample of glyphs in both weights. A code point the fonts lack must
  // still give the same answer from both atlases.
  auto same = [&built](const FontAtlas& other) {
    EXPECT_EQ(other.pixels(), built.pixels());
    EXPECT_FLOAT_EQ(other.ascent(), built.ascent());
    EXPECT_FLOAT_EQ(other.lineHeight(), built.lineHeight());
    for (uint32_t cp : {uint32_t('A'), uint32_t('g'), 0x20ACu, 0x2605u, 0x1F600u}) {
      for (bool bold : {false, true}) {
        const FontAtlas::Glyph& a = other.Find(cp, bold);
        const FontAtlas::Glyph& b = built.Find(cp, bold);
        EXPECT_EQ(a.visible, b.visible) << cp;
        EXPECT_FLOAT_EQ(a.u0, b.u0) << cp;
        EXPECT_FLOAT_EQ(a.v0, b.v0) << cp;
        EXPECT_FLOAT_EQ(a.x1, b.x1) << cp;
        EXPECT_FLOAT_EQ(a.advance, b.advance) << cp;
      }
    }
    EXPECT_FLOAT_EQ(other.Kerning('A', 'V', false), built.Kerning('A', 'V', false));
  };
  FontAtlas read;
  ASSERT_TRUE(read.Load(kRegular, kBold, cache));
  same(read);

  // Cut short: rebuilt, and the file is whole again.
  std::filesystem::resize_file(cache, 1000);
  FontAtlas rebuilt;
  ASSERT_TRUE(rebuilt.Load(kRegular, kBold, cache));
  same(rebuilt);
  // Larger than the pixels alone, so the 1000-byte stump has been replaced on disk.
  EXPECT_GT(std::filesystem::file_size(cache), built.pixels().size());
  // Made from other fonts (the regular face for both): not taken for these.
  FontAtlas other;
  // Leaves a cache that is intact but belongs to another pair of fonts, so the next load cannot
  // reject it for its length alone.
  ASSERT_TRUE(other.Load(kRegular, kRegular, cache));
  FontAtlas again;
  ASSERT_TRUE(again.Load(kRegular, kBold, cache));
  same(again);
  std::remove(cache.c_str());
}

}  // namespace
