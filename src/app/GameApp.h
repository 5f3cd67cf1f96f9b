#pragma once
// Starts the game in one of its ways: the window, a headless run, the automation driver,
// the demo bot or the screenshot tour.
#include "app/AppOptions.h"

namespace glimmerfold {

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  // Runs to the end and returns the process exit code.
  int Run();

 private:
  // Data folder, settings, log file, saved progress, network setting. False when a
  // setting of the command line is bad (already reported on standard error).
  bool SetUp();
  int RunHeadless();
  int RunScript();
  int RunBot();
  int RunDifficultyTable();
  int RunWindowed();

  AppOptions options_;
};

}  // namespace glimmerfold
