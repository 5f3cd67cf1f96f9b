#pragma once
// Which older theme page started the level being played, so the level ends in the older
// result scenes (a level of the camera-flight menu in that menu's own), only a theme-1 level raises "UnlockTheme1", and
// the failed scene's retry replays that very level. The current menu's level page clears it when it starts a level.
#include <string>

#include "core/MenuForm.h"

namespace glimmerfold {

class ThemeRun {
 public:
  static inline int theme = 0;  // 1, 2 or 3; 0: the level was not started from a theme page
  static inline int level = 0;  // 1-based level started from it; 0 with theme 0

  static void Started(int fromTheme, int levelNumber) {
    theme = fromTheme;
    level = levelNumber;
  }
  static void Clear() { theme = level = 0; }
  // A level not started from a theme page while "Menu" is the camera-flight menu came from
  // that menu, and ends in its own 3D result scenes.
  static bool FromFlightMenu() { return theme == 0 && MenuForm::Flight(); }
  static std::string LevelScene() { return "Level" + std::to_string(level); }
};

}  // namespace glimmerfold
