#pragma once
// Pictures the game gets at run time (the menu advert, more-games icons), kept by name so
// that images and screen pictures can show them like any painted picture. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/visual/Picture.h"

class PictureStore {
 public:
  // Stores (or replaces) a picture under a name.
  static void Put(const std::string& name, Picture picture);
  // The picture of that name, or null. Valid until the name is replaced or removed.
  static const Picture* Get(std::string_view name);
  static void Remove(std::string_view name);
  static void Clear();

  // Downloads and decodes a picture, then stores it under the name. The callback runs on
  // the main thread once, with the stored picture or null and a one-line reason.
  static void Download(const std::string& name, const std::string& url,
                       std::function<void(const Picture*, const std::string& error)> done = {});
};
