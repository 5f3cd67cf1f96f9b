// Fuzzes the picture decoder with downloaded bytes: a picture of at most 4096 pixels a
// side, or a refusal with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/visual/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto picture = Picture::Decode(std::vector<uint8_t>(data, data + size), &error);
  if (picture && (picture->width > 4096 || picture->height > 4096 ||
                  picture->rgba.size() != size_t(picture->width) * size_t(picture->height) * 4))
    std::abort();
  if (!picture && error.empty()) std::abort();
  return 0;
}
