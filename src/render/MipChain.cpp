/*
 * Makes the smaller levels of a picture by averaging 2 × 2 blocks of bytes, then uploads picture
 * and levels as one 2D texture. Below touches no GL state, while Upload2D needs a current context
 * and a bound texture. The levels are ordered from largest to smallest, so entry i becomes GL
 * level i + 1.
 */
#include "render/MipChain.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace gf::render {

std::vector<MipChain::Level> MipChain::Below(int width, int height, int channels, const uint8_t* pixels) {
  std::vector<Level> out;
  if (width <= 0 || height <= 0 || channels <= 0 || !pixels) return out;
  int w = width, h = height;
  const uint8_t* src = pixels;
  while (w > 1 || h > 1) {
    Level next;
    next.width = std::max(1, w / 2);
    next.height = std::max(1, h / 2);
    next.pixels.resize(size_t(next.width) * size_t(next.height) * size_t(channels));
    const size_t row = size_t(w) * size_t(channels);
    for (int y = 0; y < next.height; ++y) {
      // An odd last row or column of the level above is folded into its neighbour's average.
      const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
      for (int x = 0; x < next.width; ++x) {
        // A side already down to 1 has no second column, so column 0 is taken twice.
        const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
        for (int c = 0; c < channels; ++c) {
          const unsigned sum =
              src[size_t(y0) * row + size_t(x0 * channels + c)] + src[size_t(y0) * row + size_t(x1 * channels + c)] +
              src[size_t(y1) * row + size_t(x0 * channels + c)] + src[size_t(y1) * row + size_t(x1 * channels + c)];
          // Adding 2 rounds to the nearest value instead of down: a sum of 10 gives 3, a sum of 9
          // gives 2.
          next.pixels[(size_t(y) * size_t(next.width) + size_t(x)) * size_t(channels) + size_t(c)] =
              uint8_t((sum + 2) / 4);
        }
      }
    }
    out.push_back(std::move(next));
    w = out.back().width;
    h = out.back().height;
    // Taken from the stored level, since next has been moved from and ends with this pass.
    src = out.back().pixels.data();
  }
  return out;
}

void MipChain::Upload2D(int width, int height, int channels, const uint8_t* pixels, const std::vector<Level>& below) {
  const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
  const GLint inside = channels == 1 ? GL_R8 : GL_RGBA8;
  // Rows are packed without padding; GL's default of 4 would misread one-channel rows whose width
  // is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, inside, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  for (size_t i = 0; i < below.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), inside, below[i].width, below[i].height, 0, format, GL_UNSIGNED_BYTE,
                 below[i].pixels.data());
  // Tells GL where the chain ends, so the texture is complete even when there are no levels below.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(below.size()));
}

}  // namespace gf::render
