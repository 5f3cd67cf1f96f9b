/*
 * Keeps one GL texture per picture name and makes it on the first Get. The provider is asked again
 * whenever Get receives a name, so a picture supplied later replaces a painted or missing one;
 * painting is tried only when the provider has none. Names without a picture are stored too, with
 * id 0, which keeps the log to one message until Release.
 */
#include "render/TextureCache.h"

#include <epoxy/gl.h>

#include "platform/base/Log.h"
#include "platform/visual/PaintedArt.h"
#include "render/MipChain.h"

namespace gf::render {

TextureCache::~TextureCache() { Release(); }

void TextureCache::Release() {
  for (auto& [name, e] : entries_)
    if (e.texture.id) glDeleteTextures(1, &e.texture.id);
  // References handed out by Get and Put end here.
  entries_.clear();
}

unsigned TextureCache::Upload(const Picture& picture, bool repeat) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() < size_t(picture.width) * size_t(picture.height) * 4)
    return 0;
  // GL takes rows from the bottom, so with height 4 output row 0 is copied from picture row 3.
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
  // With no source, a later Get keeps this texture unless the provider supplies that name.
  e.source = nullptr;
  return e.texture;
}

namespace {
bool AllClear(const Picture& p) {
  // Looks at the alpha bytes alone, at 3, 7, 11 and so on.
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
    // Pictures are compared by address and size, not by pixels; when the provider no longer has
    // the name, the texture made earlier stays.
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
    // The values follow the order of Texture's fields; four of them are neighbouring bools, so
    // swapping two of those fields would mix them up without a compile error.
    e.texture = {Upload(*painted, art->Tiles(name)),
                 painted->width,
                 painted->height,
                 art->CutsOut(name),
                 art->Tiles(name),
                 canonical == "Grass" || canonical == "Sand",
                 AllClear(*painted),
                 ColourGrid::Of(*painted, art->Smooth(name)),
                 art->EdgeWash(name)};
  } else {
    Log("No picture named \"" + std::string(name) + "\"; it is drawn as a plain rectangle");
  }
  return e.texture;
}

}  // namespace gf::render
