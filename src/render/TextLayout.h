#pragma once
// Lays out a UTF-8 text in the font atlas: lines broken at '\n' and, when a wrap width is
// given, between words (a word longer than the width is broken where it overflows).
// Coordinates are pixels, y up, with the origin at the top-left corner of the block.
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "render/FontAtlas.h"

namespace gf::render {

struct GlyphQuad {
  Vector2 p0, p1;    // lower-left and upper-right corners
  Vector2 uv0, uv1;  // atlas coordinates at p0 and p1
};

struct TextBlock {
  std::vector<GlyphQuad> quads;
  Vector2 size{0, 0};  // widest line × the lines' height
  int lines = 0;
};

class TextLayout {
 public:
  enum class Align { Left, Center, Right };

  // sizePx is the line height in pixels; lineSpacing multiplies the distance between lines;
  // wrapWidth 0 never wraps.
  static TextBlock Lay(const FontAtlas& font, std::string_view utf8, float sizePx, bool bold, float wrapWidth = 0,
                       Align align = Align::Left, float lineSpacing = 1.f);
  // Width of one line without wrapping, in pixels.
  static float LineWidth(const FontAtlas& font, std::string_view utf8, float sizePx, bool bold);
  // Decodes UTF-8; malformed bytes become U+FFFD.
  static std::vector<uint32_t> Decode(std::string_view utf8);
};

}  // namespace gf::render
