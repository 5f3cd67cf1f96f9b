#pragma once
// What the two fixed theme pages of the older themed flow share ("LevelSelection2" and
// "LevelSelection3", scripts SelectLevel1 and SelectLevel2): eight tiles for the levels from
// the page's first level on; a tile whose level the game does not ship yet shows locked, and
// tapping it brings up a notice. A playable tile starts its level directly (without the
// loading scene) half a second after the loading picture comes up. Each page decides in its
// Start how many tiles it offers.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;

namespace glimmerfold {

class FixedThemeLevels : public Behaviour {
 public:
  std::vector<Ref<ScreenPicture>> T1Levels;  // tile i is level i + the page's first level, 97 x 89 each
  Ref<ScreenPicture> BG, loading;            // 800 x 1280; loading hidden until a level is chosen
  Ref<ScreenPicture> Back;                   // 300 x 95
  Ref<ScreenPicture> LockImageForLevel;      // "not in the game yet", hidden at start
  std::string locktex = "IconLock";
  int buildTexPageWidth = 800;  // the design page
  int buildTexPageHeight = 1280;

  void Update() override;
  void Fields(FieldTable& t) override;

  void LoadLevel();  // "Level" + the chosen level, directly

 protected:
  // theme: 2 or 3 (recorded for the result scenes); levelnum: the page's own static.
  FixedThemeLevels(int theme, int firstLevel, int& levelnum);
  // Sizes the design page and locks every tile from `offered` on.
  void SizeAndLock(int offered);

 private:
  int theme_;
  int firstLevel_;
  int& levelnum_;
};

}  // namespace glimmerfold
