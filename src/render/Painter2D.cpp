#include "render/Painter2D.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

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
  float shape[4];  // mode, radius, half width, half height
  float extra[4];  // local x, local y, radial fill, shade
};

enum Mode { kSolid = 0, kTextured = 1, kText = 2, kTextHeavy = 3 };

}  // namespace

struct Painter2D::Impl {
  GlShader shader;
  GLuint vao = 0;
  StreamBuffer stream;
  struct Batch {
    unsigned texture;
    size_t first, count;
  };
  std::vector<Batch> batches;  // drawn at End, after one upload of every vertex
  const FontAtlas* font = nullptr;
  unsigned fontTexture = 0;
  TextureCache* textures = nullptr;
  std::vector<Vertex> verts;
  unsigned batchTexture = 0;
  int width = 1, height = 1;
  int drawCalls = 0;
  bool ready = false;
  bool active = false;

  void Flush();  // closes the current batch
  void DrawBatches();
  void Use(unsigned texture) {
    if (texture != batchTexture) {
      Flush();
      batchTexture = texture;
    }
  }
  void Emit(const Corners& q, const Rect& uv, const Color& c, int mode, const Look& look, const Corners* local = nullptr);
  Vector2 Text(std::string_view text, float x, float top, const TextBlock& block, const Color& c, bool heavy, float shadow,
               float size);
};

void Painter2D::Impl::Flush() {
  size_t first = batches.empty() ? 0 : batches.back().first + batches.back().count;
  if (verts.size() > first) batches.push_back({batchTexture, first, verts.size() - first});
}

void Painter2D::Impl::DrawBatches() {
  Flush();
  if (batches.empty() || !ready) return;
  shader.Use();
  glUniform2f(shader.Uniform("uScreen"), float(width), float(height));
  glUniform1i(shader.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao);
  stream.Upload(verts.data(), verts.size() * sizeof(Vertex));
  const GLsizei stride = sizeof(Vertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, extra)));
  for (const Batch& b : batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    ++drawCalls;
  }
  batches.clear();
  verts.clear();
}

void Painter2D::Impl::Emit(const Corners& q, const Rect& uv, const Color& c, int mode, const Look& look, const Corners* local) {
  // Local coordinates from the quad's centre along its own sides, for rounded corners and radial fills.
  float hw = glm::length(q[3] - q[0]) * 0.5f, hh = glm::length(q[1] - q[0]) * 0.5f;
  Corners loc = local ? *local : Corners{Vector2(-hw, -hh), Vector2(-hw, hh), Vector2(hw, hh), Vector2(hw, -hh)};
  if (local) {
    hw = std::max(std::fabs((*local)[0].x), std::fabs((*local)[2].x));
    hh = std::max(std::fabs((*local)[0].y), std::fabs((*local)[2].y));
  }
  float radius = std::min(look.radius, std::min(hw, hh));
  Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
  Vertex v[4];
  for (int k = 0; k < 4; ++k)
    v[k] = {{q[size_t(k)].x, q[size_t(k)].y},
            {uvs[k].x, uvs[k].y},
            {c.r, c.g, c.b, c.a},
            {float(mode), radius, hw, hh},
            {loc[size_t(k)].x, loc[size_t(k)].y, look.radialFill, look.shade}};
  for (int k : {0, 1, 2, 0, 2, 3}) verts.push_back(v[k]);
}

Vector2 Painter2D::Impl::Text(std::string_view, float x, float top, const TextBlock& block, const Color& c, bool heavy,
                              float shadow, float size) {
  Use(fontTexture);
  x = std::round(x);
  top = std::round(top);
  int mode = heavy || size < 15 ? kTextHeavy : kText;
  auto emitAll = [&](Vector2 off, const Color& col) {
    for (const GlyphQuad& g : block.quads) {
      Corners q = {Vector2(x + g.p0.x + off.x, top + g.p0.y + off.y), Vector2(x + g.p0.x + off.x, top + g.p1.y + off.y),
                   Vector2(x + g.p1.x + off.x, top + g.p1.y + off.y), Vector2(x + g.p1.x + off.x, top + g.p0.y + off.y)};
      Emit(q, Rect{g.uv0.x, g.uv0.y, g.uv1.x - g.uv0.x, g.uv1.y - g.uv0.y}, col, mode, Look{});
    }
  };
  if (shadow > 0) {
    float o = std::max(1.f, size / 22.f);
    emitAll(Vector2(o * 0.6f, -o), Color{0, 0, 0, c.a * shadow});
  }
  emitAll(Vector2(0), c);
  return block.size;
}

Painter2D::Painter2D() : impl_(std::make_unique<Impl>()) {}
Painter2D::~Painter2D() = default;

Painter2D::Corners Painter2D::CornersOf(const Rect& r) {
  return {Vector2(r.x, r.y), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y + r.height), Vector2(r.x + r.width, r.y)};
}

bool Painter2D::Init(bool gles, const FontAtlas* font, unsigned fontTexture, TextureCache* textures) {
  Impl& d = *impl_;
  if (!d.shader.Build("screen", ShaderSources::kScreenVertex, ShaderSources::kScreenFragment, gles)) return false;
  d.font = font;
  d.fontTexture = fontTexture;
  d.textures = textures;
  glGenVertexArrays(1, &d.vao);
  glBindVertexArray(d.vao);
  for (GLuint a = 0; a <= 4; ++a) glEnableVertexAttribArray(a);
  glBindVertexArray(0);
  d.ready = true;
  return true;
}

void Painter2D::Release() {
  Impl& d = *impl_;
  if (!d.ready) return;
  d.stream.Release();
  glDeleteVertexArrays(1, &d.vao);
  d.shader.Release();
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
  d.active = true;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter2D::End() {
  impl_->DrawBatches();
  impl_->active = false;
  glBindVertexArray(0);
}

int Painter2D::drawCalls() const { return impl_->drawCalls; }
const FontAtlas* Painter2D::font() const { return impl_->font; }
int Painter2D::width() const { return impl_->width; }
int Painter2D::height() const { return impl_->height; }

void Painter2D::FillRect(const Rect& r, const Color& c, const Look& look) { FillQuad(CornersOf(r), c, look); }

void Painter2D::FillQuad(const Corners& q, const Color& c, const Look& look) {
  if (c.a <= 0.001f) return;
  impl_->Use(impl_->batchTexture ? impl_->batchTexture : impl_->fontTexture);
  impl_->Emit(q, Rect{0, 0, 1, 1}, c, kSolid, look);
}

bool Painter2D::DrawPicture(std::string_view name, const Corners& q, const Color& c, const Rect& uv, const Look& look) {
  if (!impl_->textures) return false;
  const TextureCache::Texture& t = impl_->textures->Get(name);
  if (!t.id) return false;
  DrawTexture(t.id, q, c, uv, look);
  return true;
}

void Painter2D::DrawTexture(unsigned texture, const Corners& q, const Color& c, const Rect& uv, const Look& look) {
  if (c.a <= 0.001f || !texture) return;
  impl_->Use(texture);
  impl_->Emit(q, uv, c, kTextured, look);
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
  TextLayout::Align align = col == 0 ? TextLayout::Align::Left : col == 1 ? TextLayout::Align::Center : TextLayout::Align::Right;
  float wrap = style.wrap && box.width > 0 ? box.width : 0;
  TextBlock block = TextLayout::Lay(*d.font, text, style.size, style.bold, wrap, align);
  float x = wrap > 0 ? box.x : box.x + (box.width - block.size.x) * float(col) * 0.5f;
  float top = row == 0 ? box.y + box.height : row == 1 ? box.y + (box.height + block.size.y) * 0.5f : box.y + block.size.y;
  return d.Text(text, x, top, block, c, style.bold, style.shadow, style.size);
}

Vector2 Painter2D::DrawTextAt(std::string_view text, Vector2 point, const Color& c, const TextStyle& style) {
  Impl& d = *impl_;
  if (!d.font || !d.font->loaded() || text.empty() || c.a <= 0.001f) return {0, 0};
  int a = int(style.anchor);
  int col = a % 3, row = a / 3;
  TextLayout::Align align = col == 0 ? TextLayout::Align::Left : col == 1 ? TextLayout::Align::Center : TextLayout::Align::Right;
  TextBlock block = TextLayout::Lay(*d.font, text, style.size, style.bold, 0, align);
  float x = point.x - block.size.x * float(col) * 0.5f;
  float top = point.y + block.size.y * float(row) * 0.5f;
  return d.Text(text, x, top, block, c, style.bold, style.shadow, style.size);
}

}  // namespace gf::render
