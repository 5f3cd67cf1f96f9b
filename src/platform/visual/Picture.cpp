#include "platform/visual/Picture.h"

#include <stb/stb_image.h>

#include <climits>

namespace {
// A phone draws nothing larger than its texture limit, commonly 4096 a side; a downloaded
// picture claiming more is refused from its header, before anything is decoded.
constexpr int kMaxSide = 4096;

std::optional<Picture> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}
}  // namespace

std::optional<Picture> Picture::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.empty()) return Refuse(error, "no picture data");
  if (bytes.size() > size_t(INT_MAX)) return Refuse(error, "picture data too large");
  int w = 0, h = 0, channels = 0;
  const int size = int(bytes.size());
  if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
    return Refuse(error, std::string("not a picture: ") + stbi_failure_reason());
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
    return Refuse(error, "picture of " + std::to_string(w) + " x " + std::to_string(h) +
                             " pixels is refused (at most " + std::to_string(kMaxSide) + " a side)");
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
  if (!pixels) return Refuse(error, std::string("cannot decode the picture: ") + stbi_failure_reason());
  Picture picture;
  picture.width = w;
  picture.height = h;
  picture.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
  stbi_image_free(pixels);
  return picture;
}
