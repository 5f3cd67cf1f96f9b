#include "render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/base/Log.h"

namespace gf::render {

struct FontAtlas::Face {
  std::vector<uint8_t> file;
  stbtt_fontinfo info{};
  float scale = 1;
  std::vector<Glyph> glyphs;
  std::unordered_map<uint32_t, int> index;  // code point -> glyphs
  int fallback = 0;
};

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Latin text, prices, arrows and the few symbols the pages use.
std::vector<uint32_t> Charset() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2190u,
                     0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2606u, 0x2713u, 0x2715u, 0x25B6u, 0x25C0u, 0x266Au,
                     0x2665u, 0x221Eu})
    cps.push_back(c);
  return cps;
}

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 1024;
constexpr int kPad = 1;    // empty pixels between glyphs
constexpr int kWhite = 4;  // side of the white spot

}  // namespace

FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;
FontAtlas::FontAtlas(FontAtlas&&) noexcept = default;
FontAtlas& FontAtlas::operator=(FontAtlas&&) noexcept = default;

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath) {
  auto regular = std::make_unique<Face>();
  regular->file = ReadFile(regularPath);
  if (regular->file.empty() || !stbtt_InitFont(&regular->info, regular->file.data(), 0)) {
    LogError("Cannot read the font " + regularPath + "; texts are not drawn");
    return false;
  }
  auto bold = std::make_unique<Face>();
  bold->file = ReadFile(boldPath);
  if (bold->file.empty() || !stbtt_InitFont(&bold->info, bold->file.data(), 0)) {
    Log("No bold font at " + boldPath + "; bold texts use the regular face");
    bold->file = regular->file;
    stbtt_InitFont(&bold->info, bold->file.data(), 0);
  }
  faces_[0] = std::move(regular);
  faces_[1] = std::move(bold);

  width_ = kAtlasWidth;
  height_ = kAtlasHeight;
  pixels_.assign(size_t(width_) * size_t(height_), 0);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&faces_[0]->info, &ascent, &descent, &gap);
  float scale = kBaseSize / float(ascent - descent);
  ascent_ = float(ascent) * scale;
  descent_ = -float(descent) * scale;
  lineGap_ = float(gap) * scale;

  // A white spot at the top-left corner, then the glyphs.
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) pixels_[size_t(y) * size_t(width_) + size_t(x)] = 255;
  int penX = kWhite + kPad, penY = kPad, rowHeight = kWhite;
  for (auto& face : faces_) {
    face->scale = stbtt_ScaleForPixelHeight(&face->info, kBaseSize);
    std::vector<uint32_t> cps = Charset();
    for (uint32_t cp : cps) {
      if (cp != ' ' && cp != 0xA0 && stbtt_FindGlyphIndex(&face->info, int(cp)) == 0) continue;
      Glyph g;
      int advance = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&face->info, int(cp), &advance, &lsb);
      g.advance = float(advance) * face->scale;
      int w = 0, h = 0, xoff = 0, yoff = 0;
      const int spread = int(kSpread);
      unsigned char* sdf = stbtt_GetCodepointSDF(&face->info, face->scale, int(cp), spread, 128,
                                                 128.f / kSpread, &w, &h, &xoff, &yoff);
      if (sdf && w > 0 && h > 0) {
        if (penX + w + kPad > width_) {
          penX = kPad;
          penY += rowHeight + kPad;
          rowHeight = 0;
        }
        if (penY + h + kPad > height_) {
          stbtt_FreeSDF(sdf, nullptr);
          LogWarning("The font atlas is full; some glyphs are left out");
          break;
        }
        for (int y = 0; y < h; ++y)
          std::copy(sdf + y * w, sdf + (y + 1) * w, pixels_.begin() + (penY + y) * width_ + penX);
        g.visible = true;
        g.x0 = float(xoff);
        g.x1 = float(xoff + w);
        g.y1 = -float(yoff);
        g.y0 = -float(yoff + h);
        // Rows are stored top first; v runs up from the glyph's bottom row.
        g.u0 = float(penX) / float(width_);
        g.u1 = float(penX + w) / float(width_);
        g.v0 = float(penY + h) / float(height_);
        g.v1 = float(penY) / float(height_);
        penX += w + kPad;
        rowHeight = std::max(rowHeight, h);
      }
      if (sdf) stbtt_FreeSDF(sdf, nullptr);
      face->index[cp] = int(face->glyphs.size());
      face->glyphs.push_back(g);
    }
    auto q = face->index.find('?');
    face->fallback = q != face->index.end() ? q->second : 0;
  }
  loaded_ = true;
  return true;
}

Vector2 FontAtlas::whiteUv() const {
  return {float(kWhite) * 0.5f / float(std::max(width_, 1)), float(kWhite) * 0.5f / float(std::max(height_, 1))};
}

const FontAtlas::Glyph& FontAtlas::Find(uint32_t codepoint, bool bold) const {
  static const Glyph kNone{};
  const Face* face = faces_[bold ? 1 : 0].get();
  if (!face || face->glyphs.empty()) return kNone;
  auto it = face->index.find(codepoint);
  return face->glyphs[size_t(it != face->index.end() ? it->second : face->fallback)];
}

float FontAtlas::Kerning(uint32_t a, uint32_t b, bool bold) const {
  const Face* face = faces_[bold ? 1 : 0].get();
  if (!face) return 0;
  return float(stbtt_GetCodepointKernAdvance(&face->info, int(a), int(b))) * face->scale;
}

}  // namespace gf::render
