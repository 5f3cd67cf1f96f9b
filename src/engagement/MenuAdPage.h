#pragma once
// The menu advert: the maker's advert picture over the menu scene, at most once per run,
// a moment after the menu opens. Tapping the picture opens its link; the close control
// pops in 2.5 s after the advert. A framework page of the boot scene, alive for the run.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Image;

namespace glimmerfold {

class MenuAdPage : public Behaviour {
 public:
  Ref<Image> MenuAdImg;      // "menuAdImg", the advert picture and its tap target
  Ref<GameObject> CloseBtn;  // "menuAdCloseBtn"

  static inline Ref<MenuAdPage> instance;
  // Name of the advert picture among the pictures the game got at run time.
  static constexpr const char* kPictureName = "menuAdImg";

  MenuAdPage();

  void Awake() override;
  void Fields(FieldTable& t) override;

  // Shows the advert after AdManager::menuAdDelay seconds.
  void Open();
  void showMenuAd();
  // The downloaded picture (AdManager::menuAdImg) goes into the advert image.
  void SetMenuAdTexture();
  void MenuAdClick();
  void Close();
};

}  // namespace glimmerfold
