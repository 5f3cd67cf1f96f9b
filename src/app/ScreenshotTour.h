#pragma once
// One PNG of each scene and page, taken by playing through them as a player would
// (through the automation driver), for reviewing the look of the game.
#include <string>

namespace glimmerfold {

class AutomationDriver;

class ScreenshotTour {
 public:
  // Walks the game from a fresh start, writing NN-name.png files into dir. Returns the
  // number of pictures that could not be taken.
  static int Run(AutomationDriver& driver, const std::string& dir);
};

}  // namespace glimmerfold
