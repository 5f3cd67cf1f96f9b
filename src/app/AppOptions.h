#pragma once
// The command line of glimmerfold.
#include <optional>
#include <string>
#include <vector>

namespace glimmerfold {

struct AppOptions {
  bool headless = false;
  bool render = false;                // headless with offscreen GL (screenshots)
  std::optional<std::string> script;  // automation driver: a file, or "-" for standard input
  bool bot = false;
  int level = 1;                              // the bot's level; without --bot, given: started after boot
  bool levelGiven = false;                    // --level was on the command line
  double pace = 0;                            // with --bot: seconds before each shot (0: the bot's quick play)
  std::optional<unsigned> seed;               // with --bot: the spawners' random draws repeat
  bool difficultyTable = false;               // play every level at a ladder of paces and print the table
  int firstLevel = 1, lastLevel = 0;          // with --difficulty-table: the levels (0: the last one)
  int frames = -1;                            // stop after this many frames, drawn ones in the window (-1: until quit)
  std::string dataDir;                        // empty: the user's data folder
  std::string settingsFile;                   // empty: data/settings.ini next to the game
  std::vector<std::string> settingOverrides;  // "key=value"
  int windowWidth = 0, windowHeight = 0;      // 0: the settings' size
  bool fullScreen = false;
  std::optional<std::string> screenshotTour;  // folder for one PNG of each scene and page
  bool demo = false;                          // the headless demo of the run command
  bool help = false;

  // Parses argv; on a bad argument returns nothing and sets error.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

}  // namespace glimmerfold
