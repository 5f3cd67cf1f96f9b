#pragma once
// Reads a level file (data/levels/LevelN.txt): the level's counters, where the camera
// stands and which objects stand where.
//
//   levelno 3
//   Tgcount 6
//   btscount 8
//   time 3600              # ticks, 60 per second
//   bullets 8 10 12        # shot allowance; entry LevelSelection::level - 1 is used
//   camera 0 1.6 0 yaw=0   # optional: rig position and starting yaw (degrees)
//   look evening           # optional: day (default), evening or night
//   hazard Don't hit the farmer   # optional: the warning line of the mission panel
//   object BottleBlue 0 1 10 yaw=90 color=blue
//
// '#' starts a comment; blank lines are ignored. A bad file gives one message naming the
// file, the line and what was expected against what was found. An allowance below the
// HUD count + 1 would lose the last HUD bullet: it is raised to btscount + 1 and noted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/levelkit/LevelKinds.h"
#include "platform/base/Math.h"

namespace glimmerfold {

class LevelLoader {
 public:
  struct ObjectSpec {
    std::string kind;
    Vector3 position{0, 0, 0};
    Vector3 euler{0, 0, 0};  // pitch (x), yaw (y), roll (z), degrees
    LevelParams params;      // the other key=value pairs
    int line = 0;
  };
  struct LevelData {
    int levelno = 0;
    int Tgcount = 0;
    int btscount = 0;
    int time = 0;              // ticks
    std::vector<int> bullets;  // at least one entry, each at least btscount + 1
    std::string look = "day";  // day, evening or night
    std::string hazard;        // the mission panel's warning; empty: none
    Vector3 cameraPosition{0, 1.6f, 0};
    float cameraYaw = 0;
    std::vector<ObjectSpec> objects;
    // Faults the loader mended with a sound value, one "file:line: ..." line each; the
    // level scene logs them.
    std::vector<std::string> notes;
  };

  // Parses a level file's text; `fileName` names it in the message. On a bad file gives
  // nothing and sets `error` ("Level3.txt:7: expected a number for y, found 'abc'").
  static std::optional<LevelData> Parse(std::string_view text, const std::string& fileName, std::string& error);
  // Reads and parses a file.
  static std::optional<LevelData> LoadFile(const std::string& path, std::string& error);

  // The folder of the level files: the setting "levels_dir" when there is one and it is
  // set, otherwise the game's data folder + "/levels".
  static std::string LevelsDir();
  // Uses another folder from now on (tests); empty goes back to the default.
  static void SetLevelsDir(const std::string& dir);
  // LevelsDir() + "/Level<n>.txt".
  static std::string PathOf(int levelNumber);
};

}  // namespace glimmerfold
