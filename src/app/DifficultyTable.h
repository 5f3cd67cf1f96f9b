#pragma once
// The difficulty table: the paced demo bot plays each level at a ladder of paces, slowest
// first, until it completes it. Per level it prints the slowest pace still completed, the
// HUD bullets and countdown seconds left at that pace, and what ended the run one rung
// slower (what makes the level hard).
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/DemoBot.h"

namespace glimmerfold {

class DifficultyTable {
 public:
  struct Row {
    int level = 0;
    bool completed = false;  // at some pace of the ladder
    double pace = 0;         // the slowest pace completed (seconds before each shot)
    int spareBullets = 0;
    double spareSeconds = 0;
    std::string slower = "-";  // why the next slower pace failed: "time", "bullets", "landed", "hit", or "-" at the top
  };
  // Plays one level at one pace from a fresh start and reports the end.
  using PlayFn = std::function<DemoBot::Result(int level, double pace)>;

  // Seconds before each shot, slowest first.
  static const std::vector<double>& Ladder();
  static Row Measure(int level, const PlayFn& play);
  // The table's header lines, and one row as a line of the README's table.
  static std::string Header();
  static std::string Line(const Row& row);
  // Measures levels first..last, printing each row as it is measured. Returns 0 when every
  // level was completed at some pace.
  static int Run(int first, int last, const PlayFn& play, std::ostream& out);
  // The spawners' seed for every run of `level` (tools/set_level_time.py seeds the same).
  static unsigned SeedOf(int level) { return 1000u + unsigned(level); }
  // A failure's reason in one word.
  static std::string Reason(const DemoBot::Result& result);
};

}  // namespace glimmerfold
