#pragma once
// A decoded picture (PNG, JPEG, ...): 8-bit RGBA pixels, top row first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top

  // Decodes file bytes, such as a downloaded picture. On failure gives nullopt and, when
  // `error` is given, says why. Pictures above 4096 pixels a side are refused
  // from their header, before decoding.
  static std::optional<Picture> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};
