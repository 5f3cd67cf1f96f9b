/*
 * Turns UTF-8 text into positioned glyph quads in three passes. Bytes become code points, these
 * are broken into lines measured in the atlas's base pixels, and the lines are then scaled to the
 * wanted size and aligned. Keeping the breaking in base pixels means that only the wrap width has
 * to be converted before it. Nothing is stored between calls.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace gf::render {

std::vector<uint32_t> TextLayout::Decode(std::string_view s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  const size_t n = s.size();
  for (size_t i = 0; i < n;) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t extra = 0;
    uint32_t cp = 0;
    // The lead byte's high bits give the count of following bytes: C3 A9 has C3 >> 5 == 6, so one
    // follows, and 3 << 6 | 0x29 makes U+00E9.
    if ((c >> 5) == 6)
      extra = 1, cp = c & 0x1F;
    else if ((c >> 4) == 14)
      extra = 2, cp = c & 0x0F;
    else if ((c >> 3) == 30)
      extra = 3, cp = c & 0x07;
    // The bound keeps s[i + k] inside the text when a sequence is cut off at the end.
    bool ok = extra > 0 && i + extra < n;
    for (size_t k = 1; ok && k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      ok = (d >> 6) == 2;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is skipped, so a valid character right after a broken sequence is still
      // read.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

struct PlacedGlyph {
  uint32_t cp;
  float x;  // pen position in base pixels from the line's start
};

struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;  // base pixels, without trailing spaces
};

// Breaks code points into lines; widths in base pixels.
std::vector<Line> BreakLines(const FontAtlas& font, const std::vector<uint32_t>& cps, bool bold, float wrap) {
  std::vector<Line> lines(1);
  float pen = 0;
  size_t lastSpace = SIZE_MAX;  // index in the current line's glyphs of the last space
  uint32_t prev = 0;
  // Spaces are left out, so that centred and right-aligned lines are placed by their visible text.
  auto finish = [&](Line& line) {
    float w = 0;
    for (const PlacedGlyph& g : line.glyphs)
      if (g.cp != ' ') w = std::max(w, g.x + font.Find(g.cp, bold).advance);
    line.width = w;
  };
  for (uint32_t cp : cps) {
    if (cp == '\r') continue;
    if (cp == '\n') {
      finish(lines.back());
      lines.emplace_back();
      pen = 0;
      lastSpace = SIZE_MAX;
      prev = 0;
      continue;
    }
    if (cp == '\t') cp = ' ';
    const FontAtlas::Glyph& g = font.Find(cp, bold);
    if (prev) pen += font.Kerning(prev, cp, bold);
    Line& line = lines.back();
    if (wrap > 0 && cp != ' ' && pen + g.advance > wrap && !line.glyphs.empty()) {
      Line next;
      if (lastSpace != SIZE_MAX) {
        // Move the word after the last space to a new line.
        float shift = lastSpace + 1 < line.glyphs.size() ? line.glyphs[lastSpace + 1].x : pen;
        for (size_t k = lastSpace + 1; k < line.glyphs.size(); ++k)
          next.glyphs.push_back({line.glyphs[k].cp, line.glyphs[k].x - shift});
        // The space itself goes too; if it was the last glyph, nothing moves and pen becomes 0.
        line.glyphs.resize(lastSpace);
        pen -= shift;
      } else {
        pen = 0;  // one long word: break it here
      }
      finish(line);
      lines.push_back(std::move(next));
      lastSpace = SIZE_MAX;
    }
    // Fetched again because push_back may have moved the lines, leaving the earlier reference
    // dangling.
    Line& cur = lines.back();
    if (cp == ' ') {
      if (cur.glyphs.empty() && lines.size() > 1 && wrap > 0) continue;  // no space at a wrapped line's start
      lastSpace = cur.glyphs.size();
    }
    cur.glyphs.push_back({cp, pen});
    pen += g.advance;
    prev = cp;
  }
  finish(lines.back());
  return lines;
}

}  // namespace

TextBlock TextLayout::Lay(const FontAtlas& font, std::string_view utf8, float sizePx, bool bold, float wrapWidth,
                          Align align, float lineSpacing) {
  TextBlock block;
  if (!font.loaded() || sizePx <= 0) return block;
  const float k = sizePx / FontAtlas::kBaseSize;  // pixels per base pixel
  std::vector<Line> lines = BreakLines(font, Decode(utf8), bold, wrapWidth > 0 ? wrapWidth / k : 0);
  const float lineStep = font.lineHeight() * k * lineSpacing;
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width * k);
  block.lines = int(lines.size());
  // BreakLines returns at least one line, so an empty text still has one line's height and size()
  // - 1 cannot wrap around.
  block.size = {widest, font.lineHeight() * k + lineStep * float(lines.size() - 1)};
  const float boxWidth = wrapWidth > 0 ? std::max(wrapWidth, widest) : widest;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    float lw = l.width * k;
    float x0 = align == Align::Left ? 0 : align == Align::Center ? (boxWidth - lw) * 0.5f : boxWidth - lw;
    // With y up from the block's top, baselines are negative and drop by lineStep per line.
    float baseline = -font.ascent() * k - lineStep * float(i);
    for (const PlacedGlyph& pg : l.glyphs) {
      const FontAtlas::Glyph& g = font.Find(pg.cp, bold);
      if (!g.visible) continue;
      GlyphQuad q;
      q.p0 = {x0 + (pg.x + g.x0) * k, baseline + g.y0 * k};
      q.p1 = {x0 + (pg.x + g.x1) * k, baseline + g.y1 * k};
      q.uv0 = {g.u0, g.v0};
      q.uv1 = {g.u1, g.v1};
      block.quads.push_back(q);
    }
  }
  // A wrapped block reports the box it was aligned in, even when its lines are shorter.
  if (wrapWidth > 0) block.size.x = boxWidth;
  return block;
}

float TextLayout::LineWidth(const FontAtlas& font, std::string_view utf8, float sizePx, bool bold) {
  return Lay(font, utf8, sizePx, bold).size.x;
}

}  // namespace gf::render
