#pragma once
// What the two fixed themes share: their design-page sizing, the lock texture from a tile on
// (and on every tile whose level the game does not ship yet), and the tile under a tap.
#include <string>
#include <vector>

#include "platform/base/Ref.h"

class GameObject;
class ScreenPicture;

namespace glimmerfold {

class ThemeTiles {
 public:
  // Sizes BG and loading (800 x 1280), Back (300 x 95) and the tiles (97 x 89), then every
  // other picture under root, each once; hides the loading picture and the notice.
  static void SizePage(GameObject& root, const std::vector<Ref<ScreenPicture>>& tiles, const Ref<ScreenPicture>& BG,
                       const Ref<ScreenPicture>& loading, const Ref<ScreenPicture>& Back,
                       const Ref<ScreenPicture>& notice, float designWidth, float designHeight);
  // The lock texture on tiles from index `from` on, and on tiles whose level (index + first)
  // has no scene.
  static void Lock(const std::vector<Ref<ScreenPicture>>& tiles, int from, int firstLevel, const std::string& locktex);
  // The tile the pointer went down on this frame, or -1.
  static int Tapped(const std::vector<Ref<ScreenPicture>>& tiles);
};

}  // namespace glimmerfold
