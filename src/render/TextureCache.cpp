#include "render/TextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/visual/PaintedArt.h"
#include "render/MipChain.h"

namespace gf::render {

TextureCache::~TextureCache() { Release(); }

void TextureCache::Release() {
  for (auto& [name, e] : entries_)
    if (e.texture.id) glDeleteTextures(1, &e.texture.id);
  entries_.clear();
}

unsigned TextureCache::Upload(const Picture& picture, bool repeat) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() < size_t(picture.width) * size_t(picture.height) * 4)
    return 0;
  std::vector<uint8_t> flipped(picture.rgba.size());
  const size_t row = size_t(picture.width) * 4;
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(&picture.rgba[size_t(picture.height - 1 - y) * row], row, &flipped[size_t(y) * row]);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  MipChain::Upload2D(picture.width, picture.height, 4, flipped.data(),
                     MipChain::Below(picture.width, picture.height, 4, flipped.data()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

const TextureCache::Texture& TextureCache::Put(const std::string& name, const Picture& picture, bool repeat) {
  Entry& e = entries_[name];
  if (e.texture.id) glDeleteTextures(1, &e.texture.id);
  e.texture = Texture{};
  e.texture.id = Upload(picture, repeat);
  e.texture.width = picture.width;
  e.texture.height = picture.height;
  e.source = nullptr;
  return e.texture;
}

std::vector<Color> TextureCache::GridOf(const Picture& picture) {
  const int w = picture.width, h = picture.height;
  if (w <= 0 || h <= 0 || picture.rgba.size() < size_t(w) * size_t(h) * 4) return {};
  // Pixel (x, y) counted from the bottom row, as the texture has it.
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &picture.rgba[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
  };
  std::vector<Color> grid;
  grid.reserve(size_t(kGridCells + 1) * size_t(kGridCells + 1));
  for (int j = 0; j <= kGridCells; ++j)
    for (int i = 0; i <= kGridCells; ++i) {
      // Texel centres sit at half pixels, as a linear filter reads them.
      float fx = std::clamp(float(i) / kGridCells * float(w) - 0.5f, 0.f, float(w - 1));
      float fy = std::clamp(float(j) / kGridCells * float(h) - 0.5f, 0.f, float(h - 1));
      int x0 = int(fx), y0 = int(fy);
      int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
      float tx = fx - float(x0), ty = fy - float(y0);
      glm::vec4 c =
          glm::mix(glm::mix(pixel(x0, y0), pixel(x1, y0), tx), glm::mix(pixel(x0, y1), pixel(x1, y1), tx), ty);
      grid.push_back({c.x, c.y, c.z, c.w});
    }
  return grid;
}

namespace {
bool AllClear(const Picture& p) {
  for (size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i]) return false;
  return true;
}
}  // namespace

const TextureCache::Texture& TextureCache::Get(std::string_view name) {
  static const Texture kNone{};
  if (name.empty()) return kNone;
  const Picture* supplied = provider_ ? provider_(name) : nullptr;
  auto it = entries_.find(name);
  if (it != entries_.end()) {
    Entry& e = it->second;
    bool stale = supplied &&
                 (supplied != e.source || supplied->width != e.texture.width || supplied->height != e.texture.height);
    if (!stale) return e.texture;
  }
  Entry& e = entries_[std::string(name)];
  if (e.texture.id) glDeleteTextures(1, &e.texture.id);
  e = Entry{};
  const PaintedArt* art = PaintedArt::Get();
  std::optional<Picture> painted = supplied || !art ? std::nullopt : art->Paint(name);
  if (supplied) {
    e.texture.id = Upload(*supplied, false);
    e.texture.width = supplied->width;
    e.texture.height = supplied->height;
    e.texture.invisible = AllClear(*supplied);
    e.source = supplied;
  } else if (painted) {
    const std::string canonical = art->Canonical(name);
    e.texture = {Upload(*painted, art->Tiles(name)),
                 painted->width,
                 painted->height,
                 art->CutsOut(name),
                 art->Tiles(name),
                 canonical == "Grass" || canonical == "Sand",
                 AllClear(*painted),
                 art->Smooth(name) ? GridOf(*painted) : std::vector<Color>{}};
  } else {
    Log("No picture named \"" + std::string(name) + "\"; it is drawn as a plain rectangle");
  }
  return e.texture;
}

}  // namespace gf::render
