#pragma once
// Glyphs of the game's font (regular and bold) as signed distance fields in one 8-bit
// atlas, so that one picture draws crisp text at every size. Built from the TrueType files
// when the first renderer starts (on a few threads, about a hundred milliseconds) or read
// from the copy kept in the data folder; the renderer uploads pixels() once.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Math.h"

namespace gf::render {

class FontAtlas {
 public:
  // One glyph, in pixels of the size it was built at (baseSize()), y up from the baseline.
  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad corners relative to the pen (lower-left, upper-right)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates (v0 at the bottom of the glyph)
    float advance = 0;
    bool visible = false;  // false for spaces
  };

  // Builds both faces from the font files; false (with one log line) when the regular one
  // cannot be read. A missing bold file falls back to the regular face. With a cache path
  // the atlas is read from that file when it was made from the same fonts, and otherwise
  // built and written there for the next start.
  bool Load(const std::string& regularPath, const std::string& boldPath, const std::string& cachePath = "");
  FontAtlas();
  ~FontAtlas();
  FontAtlas(FontAtlas&&) noexcept;
  FontAtlas& operator=(FontAtlas&&) noexcept;
  bool loaded() const { return loaded_; }

  // The glyph of a code point, or the one of '?' when the font lacks it.
  const Glyph& Find(uint32_t codepoint, bool bold) const;
  // Extra advance between two code points, in base pixels.
  float Kerning(uint32_t a, uint32_t b, bool bold) const;

  static constexpr float kBaseSize = 40.f;    // pixels of line height the glyphs are built at
  static constexpr float kSpread = 5.f;       // distance field reach in base pixels each side of the edge
  float ascent() const { return ascent_; }    // base pixels above the baseline
  float descent() const { return descent_; }  // base pixels below the baseline (positive)
  float lineHeight() const { return ascent_ + descent_ + lineGap_; }

  // The middle of a white spot in the atlas: plain panels draw with it, in the same batch as texts.
  Vector2 whiteUv() const;
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // rows from the top

 private:
  struct Face;
  uint64_t CacheKey() const;
  bool ReadCache(const std::string& path);
  void WriteCache(const std::string& path) const;
  std::unique_ptr<Face> faces_[2];
  float ascent_ = 32, descent_ = 8, lineGap_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  bool loaded_ = false;
};

}  // namespace gf::render
