#pragma once
// Theme 2 of the older themed flow ("LevelSelection2"): eight tiles for levels 9 to 16.
// It always offers its first eight tiles; a tile whose level the game does not ship yet
// shows locked, and tapping it brings up a notice. A playable tile starts its level
// directly (without the loading scene) half a second after the loading picture comes up.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;

namespace glimmerfold {

class SelectLevel1 : public Behaviour {
 public:
  std::vector<Ref<ScreenPicture>> T1Levels;  // tile i is level i + 9, 97 x 89 each
  Ref<ScreenPicture> BG, loading;            // 800 x 1280; loading hidden until a level is chosen
  Ref<ScreenPicture> Back;                   // 300 x 95
  Ref<ScreenPicture> LockImageForLevel;      // "not in the game yet", hidden at start
  std::string locktex = "IconLock";
  int buildTexPageWidth = 800;  // the design page
  int buildTexPageHeight = 1280;

  static inline int levelnum = 0;  // level chosen in theme 2
  static constexpr int kFirstLevel = 9;

  SelectLevel1();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void LoadLevel();  // "Level" + levelnum, directly
};

}  // namespace glimmerfold
