#pragma once
// The older flow's level failed scene ("LevelFailedd"): the level's score and the older
// flow's "TotalScore", a retry that replays the level just played and a way home. The retry
// and home pictures answer while the screen is held on them, on every frame of the press
// (the first scene load ends the scene). Design page 1280 x 800.
#include <string>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;
class ScreenText;

namespace glimmerfold {

class levelfail : public Behaviour {
 public:
  Ref<ScreenPicture> bg;           // 736 x 732
  Ref<ScreenPicture> Retry;        // 276 x 112
  Ref<ScreenPicture> home;         // 120 x 76
  Ref<ScreenText> scoretext;       // the level's score
  Ref<ScreenText> Totalscoretext;  // "TotalScore"
  int buildTexPageWidth = 1280;
  int buildTexPageHeight = 800;

  levelfail();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void PreviousPage();  // "LevelSelection1"
  void fail();          // the level just played, directly
  // The scene the retry loads: the level started from a theme page, else the theme-1
  // choice, else (nothing playable) the theme-1 page.
  static std::string RetryScene();
};

}  // namespace glimmerfold
