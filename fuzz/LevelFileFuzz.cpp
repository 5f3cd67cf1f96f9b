// Fuzzes the level file reader: any text gives a level or one message, never a crash, and
// every object parameter reads back as a number, a whole number or a point, or an error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scenes/LevelLoader.h"

using namespace glimmerfold;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto level = LevelLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "Level1.txt", error);
  if (!level) return 0;
  for (auto& o : level->objects)
    for (auto& [key, value] : o.params.values) {
      std::string e;
      o.params.Float(key, 0, &e);
      o.params.Int(key, 0, &e);
      o.params.Bool(key, false, &e);
      o.params.Vec3(key, {0, 0, 0}, &e);
    }
  return 0;
}
