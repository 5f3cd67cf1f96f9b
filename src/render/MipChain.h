#pragma once
// The smaller levels of a texture, halved on the processor. A software GL makes its own with
// a blit whose shaders it compiles the first time it is asked (over 100 ms for a plain and
// again for a layered texture, in the middle of the start), so the renderer uploads levels
// it made itself. Each level is a box filter of the one above, as GL's own would be.
#include <cstdint>
#include <vector>

namespace gf::render {

class MipChain {
 public:
  struct Level {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // rows of width × channels bytes, in the order of the source
  };

  // Every level below the given one down to 1 × 1 (none for a 1 × 1 picture). channels:
  // bytes per pixel (1 to 4); pixels holds width × height × channels bytes.
  static std::vector<Level> Below(int width, int height, int channels, const uint8_t* pixels);
  // Uploads level 0 and the levels below to the bound GL_TEXTURE_2D. channels: 1 (GL_R8) or
  // 4 (GL_RGBA8).
  static void Upload2D(int width, int height, int channels, const uint8_t* pixels, const std::vector<Level>& below);
};

}  // namespace gf::render
