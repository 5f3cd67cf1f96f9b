#pragma once
// Theme 3 of the older themed flow ("LevelSelection3"): eight tiles for levels 17 to 24.
// On the first visit it offers only its first tile, eight afterwards; a tile whose level
// the game does not ship yet shows locked, and tapping it brings up a notice. A playable
// tile starts its level directly half a second after the loading picture comes up.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;

namespace glimmerfold {

class SelectLevel2 : public Behaviour {
 public:
  std::vector<Ref<ScreenPicture>> T1Levels;  // tile i is level i + 17, 97 x 89 each
  Ref<ScreenPicture> BG, loading;            // 800 x 1280; loading hidden until a level is chosen
  Ref<ScreenPicture> Back;                   // 300 x 95
  Ref<ScreenPicture> LockImageForLevel;      // "not in the game yet", hidden at start
  std::string locktex = "IconLock";
  int buildTexPageWidth = 800;  // the design page
  int buildTexPageHeight = 1280;

  static inline int levelnum = 0;  // level chosen in theme 3
  static constexpr int kFirstLevel = 17;

  SelectLevel2();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void LoadLevel();  // "Level" + levelnum, directly
};

}  // namespace glimmerfold
