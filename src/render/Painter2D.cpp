#include "render/Painter2D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "render/ColourGrid.h"
#include "render/FontAtlas.h"
#include "render/GlShader.h"
#include "render/ShaderSources.h"
#include "render/StreamBuffer.h"
#include "render/TextureCache.h"

namespace gf::render {
namespace {

struct Vertex {
  float pos[2];
  float uv[2];
  float color[4];
  float shape[4];  // text weight, corner radius, half width, half height
  float extra[4];  // local x, local y, radial fill, unused
};

// The screen programs (see ShaderSources::kScreenFragment).
enum Program { kPlain = 0, kText = 1, kRounded = 2, kFlat = 3, kRoundedFlat = 4, kShadowedText = 5, kProgramCount = 6 };

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

struct Painter2D::Impl {
  GlShader shaders[kProgramCount];
  GLuint vao = 0;
  StreamBuffer stream;
  struct Batch {
    int program;
    unsigned texture;
    size_t first, count;
  };
  std::vector<Batch> batches;  // drawn at End, after one upload of every vertex
  const FontAtlas* font = nullptr;
  unsigned fontTexture = 0;
  Vector2 whiteUv{0, 0};  // a white spot of the font atlas, for plain panels
  TextureCache* textures = nullptr;
  std::vector<Vertex> verts;
  int batchProgram = kPlain;
  unsigned batchTexture = 0;
  int width = 1, height = 1;
  int drawCalls = 0;
  bool ready = false;

  void Flush();  // closes the current batch
  void DrawBatches();
  void Use(int program, unsigned texture) {
    if (program == kFlat || program == kRoundedFlat) texture = batchTexture;  // reads no texture: any will do
    if (texture != batchTexture || program != batchProgram) {
      Flush();
      batchTexture = texture;
      batchProgram = program;
    }
  }
  // One quad given by its corners (bottom-left, top-left, top-right, bottom-right) with
  // uvs at those corners, colours at the bottom and the top, and local positions.
  void Quad(const Corners& q, const Vector2 uv[4], const Color& bottom, const Color& top, const float shape[4],
            const Vector2 local[4], float fill);
  // The same with a colour at each corner (in the order of the corners).
  void Quad(const Corners& q, const Vector2 uv[4], const Color colors[4], const float shape[4], const Vector2 local[4],
            float fill);
  // A picture over the quad from its grid of colours (TextureCache::Texture::grid).
  void Grid(const ColourGrid& grid, const Corners& q, const Color& tint, const Rect& uv);
  // A painted edge wash over the quad (TextureCache::Texture::edgeWash), tinted.
  void EdgeWash(float middle, const Corners& q, const Color& tint);
  void Panel(const Corners& q, const Color& c, const Look& look);
  Vector2 Text(float x, float top, const TextBlock& block, const Color& c, bool heavy, float shadow, float size);
};

void Painter2D::Impl::Flush() {
  size_t first = batches.empty() ? 0 : batches.back().first + batches.back().count;
  if (verts.size() > first) batches.push_back({batchProgram, batchTexture, first, verts.size() - first});
}

void Painter2D::Impl::DrawBatches() {
  Flush();
  if (batches.empty() || !ready) {
    batches.clear();
    verts.clear();
    return;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao);
  stream.Upload(verts.data(), verts.size() * sizeof(Vertex));
  const GLsizei stride = sizeof(Vertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, extra)));
  int current = -1;
  for (const Batch& b : batches) {
    if (b.program != current) {
      current = b.program;
      shaders[current].Use();
      glUniform2f(shaders[current].Uniform("uScreen"), float(width), float(height));
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    ++drawCalls;
  }
  batches.clear();
  verts.clear();
}

void Painter2D::Impl::Quad(const Corners& q, const Vector2 uv[4], const Color& bottom, const Color& top,
                           const float shape[4], const Vector2 local[4], float fill) {
  const Color colors[4] = {bottom, top, top, bottom};
  Quad(q, uv, colors, shape, local, fill);
}

void Painter2D::Impl::Quad(const Corners& q, const Vector2 uv[4], const Color colors[4], const float shape[4],
                           const Vector2 local[4], float fill) {
  Vertex v[4];
  for (int k = 0; k < 4; ++k) {
    const Color& c = colors[k];
    v[k] = {{q[size_t(k)].x, q[size_t(k)].y},
            {uv[k].x, uv[k].y},
            {c.r, c.g, c.b, c.a},
            {shape[0], shape[1], shape[2], shape[3]},
            {local[k].x, local[k].y, fill, 0}};
  }
  for (int k : {0, 1, 2, 0, 2, 3}) verts.push_back(v[k]);
}

void Painter2D::Impl::Grid(const ColourGrid& grid, const Corners& q, const Color& tint, const Rect& uv) {
  // The part of the picture shown, and the grid's lines inside it.
  auto lines = [](const std::vector<float>& all, float from, float to) {
    std::vector<float> in{from};
    for (float x : all)
      if (x > std::min(from, to) && x < std::max(from, to)) in.push_back(x);
    in.push_back(to);
    if (to < from) std::sort(in.begin() + 1, in.end() - 1, std::greater<>());
    return in;
  };
  const std::vector<float> us = lines(grid.u, uv.x, uv.x + uv.width), vs = lines(grid.v, uv.y, uv.y + uv.height);
  auto at = [&](float s, float t) { return glm::mix(glm::mix(q[0], q[3], s), glm::mix(q[1], q[2], s), t); };
  // Each line's place in the grid, found once.
  std::vector<ColourGrid::Spot> uSpots(us.size()), vSpots(vs.size());
  for (size_t i = 0; i < us.size(); ++i) uSpots[i] = grid.AlongU(us[i]);
  for (size_t j = 0; j < vs.size(); ++j) vSpots[j] = grid.AlongV(vs[j]);
  auto colour = [&](size_t i, size_t j) {
    Color c = grid.At(uSpots[i], vSpots[j]);
    return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
  };
  auto fraction = [](float x, float from, float span) { return span != 0 ? (x - from) / span : 0.f; };
  Use(kFlat, 0);
  const float shape[4] = {};
  const Vector2 uvs[4] = {}, local[4] = {};
  std::vector<Color> below(us.size()), row(us.size());
  for (size_t j = 0; j < vs.size(); ++j) {
    for (size_t i = 0; i < us.size(); ++i) row[i] = colour(i, j);
    if (j > 0) {
      const float t0 = fraction(vs[j - 1], uv.y, uv.height), t1 = fraction(vs[j], uv.y, uv.height);
      for (size_t i = 0; i + 1 < us.size(); ++i) {
        // Cells clear at all four corners add nothing (the middle of a vignette).
        if (std::max({below[i].a, row[i].a, row[i + 1].a, below[i + 1].a}) <= 0.001f) continue;
        const float s0 = fraction(us[i], uv.x, uv.width), s1 = fraction(us[i + 1], uv.x, uv.width);
        const Corners cell = {at(s0, t0), at(s0, t1), at(s1, t1), at(s1, t0)};
        const Color colors[4] = {below[i], row[i], row[i + 1], below[i + 1]};
        Quad(cell, uvs, colors, shape, local, 1);
      }
    }
    std::swap(below, row);
  }
}

void Painter2D::Impl::EdgeWash(float middle, const Corners& q, const Color& tint) {
  // Four strips, one along each edge, meeting on the quad's diagonals, each cut into bands
  // across which the wash's curve runs straight to within half a step of 8-bit colour. Where
  // the wash is fainter than that it changes no pixel, and nothing is drawn: the clear middle
  // and the faint ring about it. A few dozen long triangles instead of a grid of hundreds, and
  // the crease along the diagonals is exact.
  constexpr float kTolerance = 0.5f / 255.f;
  const float strength = std::min(tint.a, 1.f);
  middle = std::clamp(middle, 0.f, 0.999f);
  if (strength <= kTolerance) return;
  const float span = 1.f - middle;
  auto alpha = [&](float e) {
    const float t = std::clamp((e - middle) / span, 0.f, 1.f);
    return strength * t * t;
  };
  // Linear between two lines h apart, the curve strays by strength (h / span)^2 / 4 at most.
  const float first = middle + span * std::sqrt(kTolerance / strength);
  const float step = span * 2.f * std::sqrt(kTolerance / strength);
  const int bands = std::max(1, int(std::ceil((1.f - first) / step - 1e-4f)));
  // (x, y) from -1 to 1 across the quad -> the point of the quad.
  auto at = [&](float x, float y) {
    const float s = (x + 1.f) * 0.5f, t = (y + 1.f) * 0.5f;
    return glm::mix(glm::mix(q[0], q[3], s), glm::mix(q[1], q[2], s), t);
  };
  Use(kFlat, 0);
  const float shape[4] = {};
  const Vector2 uvs[4] = {}, local[4] = {};
  // Each strip runs from the centre towards one edge: the point `e` out and `x` (-1..1) along.
  static constexpr Vector2 kOut[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int b = 0; b < bands; ++b) {
    const float inner = first + (1.f - first) * float(b) / float(bands);
    const float outer = first + (1.f - first) * float(b + 1) / float(bands);
    const Color in{tint.r, tint.g, tint.b, alpha(inner)}, out{tint.r, tint.g, tint.b, alpha(outer)};
    const Color colors[4] = {in, out, out, in};
    for (const Vector2& o : kOut) {
      const Vector2 along(o.y, o.x);
      auto point = [&](float e, float x) {
        const Vector2 p = (o + along * x) * e;
        return at(p.x, p.y);
      };
      const Corners band = {point(inner, -1), point(outer, -1), point(outer, 1), point(inner, 1)};
      Quad(band, uvs, colors, shape, local, 1);
    }
  }
}

void Painter2D::Impl::Panel(const Corners& q, const Color& c, const Look& look) {
  const float hw = glm::length(q[3] - q[0]) * 0.5f, hh = glm::length(q[1] - q[0]) * 0.5f;
  if (hw <= 0 || hh <= 0) return;
  const float radius = std::min(look.radius, std::min(hw, hh));
  const float shape[4] = {0, radius, hw, hh};
  // A point of the quad at fractions (u across, v up), and its colour.
  auto at = [&](float u, float v) { return glm::mix(glm::mix(q[0], q[3], u), glm::mix(q[1], q[2], u), v); };
  auto tint = [&](float v) { return Scaled(c, 1.f + look.shade * (2.f * v - 1.f)); };
  auto patch = [&](float u0, float v0, float u1, float v1, int program) {
    Use(program, fontTexture);
    Corners pq = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
    Vector2 uv[4] = {whiteUv, whiteUv, whiteUv, whiteUv};
    Vector2 local[4] = {{(u0 - 0.5f) * 2 * hw, (v0 - 0.5f) * 2 * hh},
                        {(u0 - 0.5f) * 2 * hw, (v1 - 0.5f) * 2 * hh},
                        {(u1 - 0.5f) * 2 * hw, (v1 - 0.5f) * 2 * hh},
                        {(u1 - 0.5f) * 2 * hw, (v0 - 0.5f) * 2 * hh}};
    Color bottom = tint(v0), top = tint(v1);
    Quad(pq, uv, bottom, top, shape, local, look.radialFill);
  };
  if (look.radialFill < 1.f) {
    patch(0, 0, 1, 1, kRoundedFlat);
    return;
  }
  if (radius < 0.5f) {
    patch(0, 0, 1, 1, kFlat);
    return;
  }
  // Nine patches: only the four corners need the rounded program.
  const float ru = radius / (2 * hw), rv = radius / (2 * hh);
  patch(ru, 0, 1 - ru, 1, kFlat);
  patch(0, rv, ru, 1 - rv, kFlat);
  patch(1 - ru, rv, 1, 1 - rv, kFlat);
  patch(0, 0, ru, rv, kRoundedFlat);
  patch(0, 1 - rv, ru, 1, kRoundedFlat);
  patch(1 - ru, 1 - rv, 1, 1, kRoundedFlat);
  patch(1 - ru, 0, 1, rv, kRoundedFlat);
}

Vector2 Painter2D::Impl::Text(float x, float top, const TextBlock& block, const Color& c, bool heavy, float shadow,
                              float size) {
  x = std::round(x);
  top = std::round(top);
  // Small or bold text is drawn a little heavier, so that it stays readable.
  const float weight = heavy || size < 15 ? 0.06f : 0.f;
  if (shadow <= 0) {
    Use(kText, fontTexture);
    const float shape[4] = {weight, 0, 0, 0};
    const Vector2 local[4] = {};
    for (const GlyphQuad& g : block.quads) {
      Corners q = {Vector2(x + g.p0.x, top + g.p0.y), Vector2(x + g.p0.x, top + g.p1.y),
                   Vector2(x + g.p1.x, top + g.p1.y), Vector2(x + g.p1.x, top + g.p0.y)};
      Vector2 uv[4] = {{g.uv0.x, g.uv0.y}, {g.uv0.x, g.uv1.y}, {g.uv1.x, g.uv1.y}, {g.uv1.x, g.uv0.y}};
      Quad(q, uv, c, c, shape, local, 1);
    }
    return block.size;
  }
  // A drop shadow down and to the right, drawn with its glyph in one pass: each glyph's quad
  // grows to cover its shadow too, and the program reads the glyph a second time, shifted, for
  // the shadow under it (one layer to blend instead of two). Glyphs come in reading order, so
  // a shadow falls under the glyphs after it, as when every shadow was drawn first.
  Use(kShadowedText, fontTexture);
  const float o = std::max(1.f, size / 22.f);
  const Vector2 off(o * 0.6f, -o);
  for (const GlyphQuad& g : block.quads) {
    const Vector2 p0(x + g.p0.x, top + g.p0.y), p1(x + g.p1.x, top + g.p1.y);
    if (p1.x == p0.x || p1.y == p0.y) continue;
    const Vector2 perPixel = (g.uv1 - g.uv0) / (p1 - p0);
    const Vector2 lo = glm::min(p0, p0 + off), hi = glm::max(p1, p1 + off);
    auto uvAt = [&](Vector2 p) { return g.uv0 + (p - p0) * perPixel; };
    const Vector2 shift = off * perPixel;
    const Vector2 cellLo = glm::min(g.uv0, g.uv1), cellHi = glm::max(g.uv0, g.uv1);
    const Vector2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    Vertex v[4];
    for (int k = 0; k < 4; ++k) {
      const Vector2 uv = uvAt(corners[k]);
      v[k] = {{corners[k].x, corners[k].y},
              {uv.x, uv.y},
              {c.r, c.g, c.b, c.a},
              {weight, c.a * shadow, shift.x, shift.y},
              {cellLo.x, cellLo.y, cellHi.x, cellHi.y}};
    }
    for (int k : {0, 1, 2, 0, 2, 3}) verts.push_back(v[k]);
  }
  return block.size;
}

Painter2D::Painter2D() : impl_(std::make_unique<Impl>()) {}
Painter2D::~Painter2D() = default;

Painter2D::Corners Painter2D::CornersOf(const Rect& r) {
  return {Vector2(r.x, r.y), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y + r.height),
          Vector2(r.x + r.width, r.y)};
}

bool Painter2D::Init(bool gles, const FontAtlas* font, unsigned fontTexture, TextureCache* textures) {
  Impl& d = *impl_;
  const char* defines[kProgramCount] = {"",
                                        "#define TEXT\n",
                                        "#define ROUNDED\n",
                                        "#define FLAT\n",
                                        "#define ROUNDED\n#define FLAT\n",
                                        "#define TEXT\n#define SHADOW\n"};
  const char* names[kProgramCount] = {"screen",      "screen text",         "screen rounded",
                                      "screen flat", "screen rounded flat", "screen text shadowed"};
  // Each is built the first time something is drawn with it (its texture is unit 0, where a
  // sampler points until told otherwise).
  for (int i = 0; i < kProgramCount; ++i)
    d.shaders[i].Define(names[i], ShaderSources::kScreenVertex, ShaderSources::kScreenFragment, gles, defines[i]);
  d.font = font;
  d.fontTexture = fontTexture;
  d.whiteUv = font && font->loaded() ? font->whiteUv() : Vector2(0.5f, 0.5f);
  d.textures = textures;
  glGenVertexArrays(1, &d.vao);
  glBindVertexArray(d.vao);
  for (GLuint a = 0; a <= 4; ++a) glEnableVertexAttribArray(a);
  glBindVertexArray(0);
  d.ready = true;
  return true;
}

void Painter2D::BuildPrograms() {
  for (const GlShader& s : impl_->shaders) s.id();
}

void Painter2D::Release() {
  Impl& d = *impl_;
  if (!d.ready) return;
  d.stream.Release();
  glDeleteVertexArrays(1, &d.vao);
  for (GlShader& s : d.shaders) s.Release();
  d.ready = false;
}

void Painter2D::Begin(int width, int height) {
  Impl& d = *impl_;
  d.width = std::max(1, width);
  d.height = std::max(1, height);
  d.drawCalls = 0;
  d.verts.clear();
  d.batches.clear();
  d.batchTexture = d.fontTexture;
  d.batchProgram = kPlain;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter2D::End() {
  impl_->DrawBatches();
  glBindVertexArray(0);
}

int Painter2D::drawCalls() const { return impl_->drawCalls; }
const FontAtlas* Painter2D::font() const { return impl_->font; }
int Painter2D::width() const { return impl_->width; }
int Painter2D::height() const { return impl_->height; }

void Painter2D::FillRect(const Rect& r, const Color& c, const Look& look) { FillQuad(CornersOf(r), c, look); }

void Painter2D::FillQuad(const Corners& q, const Color& c, const Look& look) {
  if (c.a <= 0.001f) return;
  impl_->Panel(q, c, look);
}

bool Painter2D::DrawPicture(std::string_view name, const Corners& q, const Color& c, const Rect& uv, const Look& look) {
  if (!impl_->textures) return false;
  const TextureCache::Texture& t = impl_->textures->Get(name);
  if (!t.id) return false;
  if (t.invisible) return true;
  const bool plain = look.radius <= 0.5f && look.radialFill >= 1.f && c.a > 0.001f;
  const bool whole = uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1;
  if (t.edgeWash && plain && whole)
    impl_->EdgeWash(*t.edgeWash, q, c);
  else if (!t.grid.empty() && plain)
    impl_->Grid(t.grid, q, c, uv);
  else
    DrawTexture(t.id, q, c, uv, look);
  return true;
}

void Painter2D::DrawTexture(unsigned texture, const Corners& q, const Color& c, const Rect& uv, const Look& look) {
  Impl& d = *impl_;
  if (c.a <= 0.001f || !texture) return;
  const float hw = glm::length(q[3] - q[0]) * 0.5f, hh = glm::length(q[1] - q[0]) * 0.5f;
  const bool rounded = look.radius > 0.5f || look.radialFill < 1.f;
  d.Use(rounded ? kRounded : kPlain, texture);
  Vector2 uvs[4] = {
      {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
  const float shape[4] = {0, std::min(look.radius, std::min(hw, hh)), hw, hh};
  const Vector2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
  d.Quad(q, uvs, Scaled(c, 1.f - look.shade), Scaled(c, 1.f + look.shade), shape, local, look.radialFill);
}

Vector2 Painter2D::PictureSize(std::string_view name) const {
  if (!impl_->textures) return {0, 0};
  const TextureCache::Texture& t = impl_->textures->Get(name);
  return t.id ? Vector2(float(t.width), float(t.height)) : Vector2(0, 0);
}

Vector2 Painter2D::MeasureText(std::string_view text, float size, bool bold, float wrapWidth) const {
  if (!impl_->font) return {0, 0};
  return TextLayout::Lay(*impl_->font, text, size, bold, wrapWidth).size;
}

Vector2 Painter2D::DrawText(std::string_view text, const Rect& box, const Color& c, const TextStyle& style) {
  Impl& d = *impl_;
  if (!d.font || !d.font->loaded() || text.empty() || c.a <= 0.001f) return {0, 0};
  int a = int(style.anchor);
  int col = a % 3, row = a / 3;
  TextLayout::Align align = col == 0   ? TextLayout::Align::Left
                            : col == 1 ? TextLayout::Align::Center
                                       : TextLayout::Align::Right;
  float wrap = style.wrap && box.width > 0 ? box.width : 0;
  TextBlock block = TextLayout::Lay(*d.font, text, style.size, style.bold, wrap, align);
  float x = wrap > 0 ? box.x : box.x + (box.width - block.size.x) * float(col) * 0.5f;
  float top = row == 0   ? box.y + box.height
              : row == 1 ? box.y + (box.height + block.size.y) * 0.5f
                         : box.y + block.size.y;
  return d.Text(x, top, block, c, style.bold, style.shadow, style.size);
}

Vector2 Painter2D::DrawTextAt(std::string_view text, Vector2 point, const Color& c, const TextStyle& style) {
  Impl& d = *impl_;
  if (!d.font || !d.font->loaded() || text.empty() || c.a <= 0.001f) return {0, 0};
  int a = int(style.anchor);
  int col = a % 3, row = a / 3;
  TextLayout::Align align = col == 0   ? TextLayout::Align::Left
                            : col == 1 ? TextLayout::Align::Center
                                       : TextLayout::Align::Right;
  TextBlock block = TextLayout::Lay(*d.font, text, style.size, style.bold, 0, align);
  float x = point.x - block.size.x * float(col) * 0.5f;
  float top = point.y + block.size.y * float(row) * 0.5f;
  return d.Text(x, top, block, c, style.bold, style.shadow, style.size);
}

}  // namespace gf::render
