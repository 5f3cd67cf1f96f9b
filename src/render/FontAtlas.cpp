/*
 * Turns two TrueType faces into one 8-bit distance-field texture plus per-glyph quads, texture
 * coordinates and advances. Loading reads both fonts, takes the line metrics from the regular one,
 * then either restores glyphs and pixels from a cache file or computes the fields on several
 * threads and packs them row by row. The cache is accepted only if its key, a hash over font
 * bytes, constants and character list, matches, so the faces must be in place before it is read.
 * Lookups afterwards go through each face's code point index, while kerning still queries the font
 * data itself.
 */
#include "render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "platform/base/Log.h"

namespace gf::render {

// The stb font info points into the bytes of file, so these must stay in memory and unchanged as
// long as info is used; Kerning reads them long after loading.
struct FontAtlas::Face {
  std::vector<uint8_t> file;
  stbtt_fontinfo info{};
  float scale = 1;
  std::vector<Glyph> glyphs;
  std::unordered_map<uint32_t, int> index;  // code point -> glyphs
  int fallback = 0;
};

namespace {

// Opening at the end makes tellg give the size. A missing file, a failed size query and a short
// read all come back as an empty vector, which callers treat as failure.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<uint8_t> bytes(size_t(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!in) return {};
  return bytes;
}

// Latin text, prices, arrows and the few symbols the pages use.
std::vector<uint32_t> Charset() {
  // The order counts: it fixes each character's slot in the work list, the packing order and the
  // cache key.
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2190u, 0x2191u,
                     0x2192u, 0x2193u, 0x2605u, 0x2606u, 0x2713u, 0x2715u, 0x25B6u, 0x25C0u, 0x266Au, 0x2665u, 0x221Eu})
    cps.push_back(c);
  return cps;
}

// The atlas once built is kept in a file: the same fonts give the same atlas, so later
// starts read it instead of building it. The key covers the font files' bytes and the
// build's constants; any other file (old, cut short, tampered) is rebuilt.
constexpr char kCacheMagic[8] = {'G', 'F', 'A', 'T', 'L', 'S', '0', '1'};

// The hash so far goes in and the new one comes out, so calls chain over several blocks. The
// multiplication wraps modulo 2^64 by design.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
  auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

template <class T>
void Put(std::string& out, const T& v) {
  // Copies the value's raw bytes, so T must be trivially copyable and its exact type sets the
  // width that Reader::Get must ask for.
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads values back in the order Put wrote them. A read past the end yields a zero value and
// clears ok for good, so a run of reads can be checked once at its end. The string is only
// referenced and must outlive the reader.
struct Reader {
  const std::string& in;
  size_t at = 0;
  bool ok = true;
  template <class T>
  T Get() {
    T v{};
    if (at + sizeof v > in.size()) {
      ok = false;
      return v;
    }
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return v;
  }
};

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 1024;
constexpr int kPad = 1;    // empty pixels between glyphs
constexpr int kWhite = 4;  // side of the white spot

}  // namespace

// These are defaulted here because destroying a unique_ptr to Face needs the complete type, which
// the header only declares.
FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;
FontAtlas::FontAtlas(FontAtlas&&) noexcept = default;
FontAtlas& FontAtlas::operator=(FontAtlas&&) noexcept = default;

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath, const std::string& cachePath) {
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
    // The bold face gets its own copy of the bytes, since its font info points into its own
    // buffer.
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
  // The font's descent is negative, so the difference is the full height. With ascent 1600 and
  // descent -400 the scale is 40 / 2000 = 0.02, giving 32 above and 8 below the baseline; the line
  // gap comes on top.
  float scale = kBaseSize / float(ascent - descent);
  ascent_ = float(ascent) * scale;
  descent_ = -float(descent) * scale;
  lineGap_ = float(gap) * scale;

  // A white spot at the top-left corner, then the glyphs.
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) pixels_[size_t(y) * size_t(width_) + size_t(x)] = 255;
  int penX = kWhite + kPad, penY = kPad, rowHeight = kWhite;
  // Set before the cache is tried, because the cache does not hold the scale and Kerning needs it
  // either way.
  for (auto& face : faces_) face->scale = stbtt_ScaleForPixelHeight(&face->info, kBaseSize);
  if (!cachePath.empty() && ReadCache(cachePath)) {
    loaded_ = true;
    return true;
  }
  // The distance fields are the slow part and independent of each other: they are made on a
  // few threads, then packed in order, so the atlas is the same however many threads ran.
  struct Sdf {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0, xoff = 0, yoff = 0;
  };
  const std::vector<uint32_t> cps = Charset();
  // Regular characters fill the first half, bold ones the second. With 213 characters, slot 300 is
  // face 1, character 87, which is 'w'.
  std::vector<Sdf> sdfs(cps.size() * 2);
  // Each call takes every step-th slot, so no two threads write the same one and no lock is
  // needed. The vector must not be resized meanwhile.
  auto make = [&](size_t first, size_t step) {
    for (size_t i = first; i < sdfs.size(); i += step) {
      const Face& face = *faces_[i / cps.size()];
      uint32_t cp = cps[i % cps.size()];
      // Slots skipped here keep a null pixel pointer, which the packing below takes as nothing to
      // draw.
      if (cp == ' ' || cp == 0xA0 || stbtt_FindGlyphIndex(&face.info, int(cp)) == 0) continue;
      Sdf& d = sdfs[i];
      // The outline maps to 128 and each pixel of distance to 128 / 5 = 25.6 steps: two pixels
      // inside gives about 179, five outside gives 0.
      d.pixels = stbtt_GetCodepointSDF(&face.info, face.scale, int(cp), int(kSpread), 128, 128.f / kSpread, &d.w, &d.h,
                                       &d.xoff, &d.yoff);
    }
  };
  // hardware_concurrency may return 0, which the clamp raises to 1. The calling thread does share
  // 0 itself, so one helper fewer is started.
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::future<void>> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, make, t, threads));
  make(0, threads);
  for (auto& h : helpers) h.get();

  for (size_t f = 0; f < 2; ++f) {
    Face& face = *faces_[f];
    bool full = false;
    for (size_t k = 0; k < cps.size(); ++k) {
      uint32_t cp = cps[k];
      // A character the font lacks gets no index entry, so Find falls back for it. Spaces are kept
      // regardless, for their advance.
      if (cp != ' ' && cp != 0xA0 && stbtt_FindGlyphIndex(&face.info, int(cp)) == 0) continue;
      Glyph g;
      int advance = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&face.info, int(cp), &advance, &lsb);
      g.advance = float(advance) * face.scale;
      Sdf& d = sdfs[f * cps.size() + k];
      const int w = d.w, h = d.h;
      if (d.pixels && w > 0 && h > 0 && !full) {
        // Starts a new row below the tallest glyph of the current one. The first row's height
        // begins at the white spot's side, so the second row clears the spot too.
        if (penX + w + kPad > width_) {
          penX = kPad;
          penY += rowHeight + kPad;
          rowHeight = 0;
        }
        if (penY + h + kPad > height_) {
          LogWarning("The font atlas is full; some glyphs are left out");
          full = true;
        } else {
          for (int y = 0; y < h; ++y)
            std::copy(d.pixels + y * w, d.pixels + (y + 1) * w, pixels_.begin() + (penY + y) * width_ + penX);
          g.visible = true;
          g.x0 = float(d.xoff);
          g.x1 = float(d.xoff + w);
          // stb measures yoff downwards from the baseline to the top row. An offset of -30 with
          // height 35 gives a top of 30 and a bottom of -5.
          g.y1 = -float(d.yoff);
          g.y0 = -float(d.yoff + h);
          // Rows are stored top first; v runs up from the glyph's bottom row.
          g.u0 = float(penX) / float(width_);
          g.u1 = float(penX + w) / float(width_);
          g.v0 = float(penY + h) / float(height_);
          g.v1 = float(penY) / float(height_);
          penX += w + kPad;
          rowHeight = std::max(rowHeight, h);
        }
      }
      // Leaves before the glyph is indexed, so this and the face's remaining characters resolve to
      // the fallback.
      if (full) break;
      face.index[cp] = int(face.glyphs.size());
      face.glyphs.push_back(g);
    }
    auto q = face.index.find('?');
    // Without a '?' the fallback is glyph 0, the space, which comes first in the character list
    // and is never skipped.
    face.fallback = q != face.index.end() ? q->second : 0;
  }
  for (Sdf& d : sdfs)
    if (d.pixels) stbtt_FreeSDF(d.pixels, nullptr);
  if (!cachePath.empty()) WriteCache(cachePath);
  loaded_ = true;
  return true;
}

// Each file's length is hashed ahead of its bytes, so moving bytes from one font to the other
// changes the key. Both faces must be loaded.
uint64_t FontAtlas::CacheKey() const {
  uint64_t h = 1469598103934665603ull;
  for (const auto& face : faces_) {
    uint64_t n = face->file.size();
    h = Fnv(h, &n, sizeof n);
    h = Fnv(h, face->file.data(), face->file.size());
  }
  const float constants[] = {kBaseSize, kSpread, float(kAtlasWidth), float(kAtlasHeight), float(kPad), float(kWhite)};
  h = Fnv(h, constants, sizeof constants);
  for (uint32_t cp : Charset()) h = Fnv(h, &cp, sizeof cp);
  return h;
}

// Everything is parsed into locals and members change only after all checks pass, so a rejected
// file leaves the atlas ready for building. pixels_ must already have its full size.
bool FontAtlas::ReadCache(const std::string& path) {
  std::vector<uint8_t> bytes = ReadFile(path);
  if (bytes.empty()) return false;
  std::string in(bytes.begin(), bytes.end());
  Reader r{in};
  auto magic = r.Get<std::array<char, 8>>();
  // A wrong magic skips reading the key, which shifts the reads that follow; that does not matter,
  // as good is already false.
  bool good = r.ok && std::memcmp(magic.data(), kCacheMagic, 8) == 0 && r.Get<uint64_t>() == CacheKey();
  float ascent = r.Get<float>(), descent = r.Get<float>(), gap = r.Get<float>();
  int width = r.Get<int32_t>(), height = r.Get<int32_t>();
  good = good && r.ok && width == kAtlasWidth && height == kAtlasHeight;
  std::vector<Glyph> glyphs[2];
  std::vector<uint32_t> cps[2];
  for (int f = 0; f < 2 && good; ++f) {
    uint32_t count = r.Get<uint32_t>();
    if (!r.ok || count > 4096) good = false;
    for (uint32_t i = 0; i < count && good; ++i) {
      cps[f].push_back(r.Get<uint32_t>());
      Glyph g;
      // The field order must match the list in WriteCache.
      for (float* v : {&g.x0, &g.y0, &g.x1, &g.y1, &g.u0, &g.v0, &g.u1, &g.v1, &g.advance}) *v = r.Get<float>();
      g.visible = r.Get<uint8_t>() != 0;
      glyphs[f].push_back(g);
      good = r.ok;
    }
  }
  const size_t pixelCount = size_t(kAtlasWidth) * size_t(kAtlasHeight);
  // The rest must be exactly 1024 x 1024 = 1048576 bytes, so a file with bytes missing or added is
  // refused.
  if (!good || in.size() - r.at != pixelCount) {
    LogWarning("The font atlas file " + path + " does not fit these fonts; building the atlas again");
    return false;
  }
  ascent_ = ascent;
  descent_ = descent;
  lineGap_ = gap;
  std::memcpy(pixels_.data(), in.data() + r.at, pixelCount);
  for (int f = 0; f < 2; ++f) {
    Face& face = *faces_[f];
    face.glyphs = std::move(glyphs[f]);
    face.index.clear();
    // Records were written in glyph order, so a record's position is its glyph index.
    for (size_t i = 0; i < cps[f].size(); ++i) face.index[cps[f][i]] = int(i);
    auto q = face.index.find('?');
    face.fallback = q != face.index.end() ? q->second : 0;
  }
  return true;
}

void FontAtlas::WriteCache(const std::string& path) const {
  std::string out(kCacheMagic, sizeof kCacheMagic);
  Put(out, CacheKey());
  Put(out, ascent_);
  Put(out, descent_);
  Put(out, lineGap_);
  Put(out, int32_t(width_));
  Put(out, int32_t(height_));
  for (const auto& face : faces_) {
    // The index map has no fixed order; sorting by glyph number lets the reader rebuild the index
    // from positions alone.
    std::vector<std::pair<int, uint32_t>> order;  // glyphs in their own order
    for (const auto& [cp, i] : face->index) order.emplace_back(i, cp);
    std::sort(order.begin(), order.end());
    Put(out, uint32_t(order.size()));
    for (const auto& entry : order) {
      const Glyph& g = face->glyphs[size_t(entry.first)];
      Put(out, entry.second);
      for (float v : {g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, g.advance}) Put(out, v);
      Put(out, uint8_t(g.visible ? 1 : 0));
    }
  }
  out.append(reinterpret_cast<const char*>(pixels_.data()), pixels_.size());
  // Written beside and renamed, so a run that stops half-way never leaves half a file.
  std::string temp = path + ".part" +
                     std::to_string(uint64_t(std::hash<std::thread::id>{}(std::this_thread::get_id())) ^
                                    uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    if (!file) {
      Log("The font atlas cannot be kept in " + path + "; it is built again at the next start");
      return;
    }
  }
  std::error_code ec;
  // The error code overload does not throw, so a failed rename only costs the cache: the temporary
  // file is removed and Load still succeeds.
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
}

// Gives pixel position (2, 2), the centre of the 4 x 4 spot, where linear filtering blends only
// white pixels. The lower bound of 1 avoids dividing by zero before loading.
Vector2 FontAtlas::whiteUv() const {
  return {float(kWhite) * 0.5f / float(std::max(width_, 1)), float(kWhite) * 0.5f / float(std::max(height_, 1))};
}

// Before loading this returns a shared empty glyph. Otherwise the reference points into the face's
// glyph list and lasts only as long as that list.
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
  // The kerning comes in font units, so the face's scale turns it into base pixels; before loading
  // the result is 0.
  return float(stbtt_GetCodepointKernAdvance(&face->info, int(a), int(b))) * face->scale;
}

}  // namespace gf::render
