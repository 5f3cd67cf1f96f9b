#pragma once
// The user's data folder: saved progress, the log file and screenshots. By default
// $XDG_DATA_HOME/glimmerfold, or ~/.local/share/glimmerfold; `--data-dir` chooses another.
// Folders are created when a path is asked for.
#include <string>

class DataDir {
 public:
  // The folder, created on demand.
  static std::string Get();
  // Uses another folder from now on; an empty path goes back to the default.
  static void Set(const std::string& path);
  // "<data>/prefs.db"
  static std::string PrefsPath();
  // "<data>/glimmerfold.log"
  static std::string LogPath();
  // "<data>/screenshots/", created on demand.
  static std::string ScreenshotsDir();

  // The game's shipped files (settings.ini, levels/, remote/), found from the executable's
  // own place so a moved or installed game still finds them: <exe dir>/data,
  // <exe dir>/../share/glimmerfold/data, then <exe dir>/../data (a build folder inside the
  // source tree). $GLIMMERFOLD_DATA chooses another. Falls back to "data" under the
  // working folder, with one log line.
  static std::string GameData();
};
