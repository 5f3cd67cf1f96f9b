/*
 * Gives theme pages their shared layout, locks and tap test as static functions that keep no
 * state. The caller owns the pictures and passes them in each time.
 */
#include "progression/ThemeTiles.h"

#include "platform/object/GameObject.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"
#include "progression/SelectLevel.h"

namespace glimmerfold {

void ThemeTiles::SizePage(GameObject& root, const std::vector<Ref<ScreenPicture>>& tiles, const Ref<ScreenPicture>& BG,
                          const Ref<ScreenPicture>& loading, const Ref<ScreenPicture>& Back,
                          const Ref<ScreenPicture>& notice, float designWidth, float designHeight) {
  std::vector<DesignSize> named{{BG.get(), 800, 1280}, {loading.get(), 800, 1280}, {Back.get(), 300, 95}};
  for (auto& t : tiles) named.push_back({t.get(), 97, 89});
  SizeDesignPage(root, named, designWidth, designHeight);
  if (loading) loading->gameObject().SetActive(false);
  if (notice) notice->gameObject().SetActive(false);
}

void ThemeTiles::Lock(const std::vector<Ref<ScreenPicture>>& tiles, int from, int firstLevel,
                      const std::string& locktex) {
  // With from = 8 and firstLevel = 9, index 7 is level 16 and stays open if that scene exists,
  // while index 8 is locked regardless. Open tiles are not repainted.
  for (int i = 0; i < int(tiles.size()); ++i)
    if (tiles[size_t(i)] && (i >= from || !SelectLevel::LevelExists(i + firstLevel)))
      tiles[size_t(i)]->texture = locktex;
}

int ThemeTiles::Tapped(const std::vector<Ref<ScreenPicture>>& tiles) {
  // The lowest index wins. Locked tiles are reported as well, so the caller has to check the lock
  // itself.
  for (int i = 0; i < int(tiles.size()); ++i)
    if (PictureTap::Down(tiles[size_t(i)])) return i;
  return -1;
}

}  // namespace glimmerfold
