/*
 * Finds how slowly each level can be played and still be won, and writes the results as Markdown
 * table rows. Run takes the levels in order; Measure tries the paces through the supplied play
 * function, and Line formats the Row it returns. Rows are independent of one another.
 */
#include "app/DifficultyTable.h"

#include <cstdio>
#include <ostream>

namespace glimmerfold {

const std::vector<double>& DifficultyTable::Ladder() {
  // Keep these in descending order: Measure stops at the first completed pace and records it as
  // the slowest.
  static const std::vector<double> paces{4.0, 3.6, 3.3, 3.0, 2.8, 2.6, 2.4, 2.2, 2.0, 1.9, 1.8, 1.7,
                                         1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5};
  return paces;
}

std::string DifficultyTable::Reason(const DemoBot::Result& r) {
  if (r.completed) return "-";
  // Matches phrases inside the failure text, so rewording those messages turns the reason into
  // "other".
  if (r.why.find("time ran out") != std::string::npos) return "time";
  if (r.why.find("out of bullets") != std::string::npos) return "bullets";
  if (r.why.find(" landed") != std::string::npos) return "landed";
  if (r.why.find(" was hit") != std::string::npos) return "hit";
  return "other";
}

DifficultyTable::Row DifficultyTable::Measure(int level, const PlayFn& play) {
  Row row;
  row.level = level;
  for (double pace : Ladder()) {
    DemoBot::Result r = play(level, pace);
    if (!r.completed) {
      // Overwritten by each failure: failing at 4.0 and 3.6, then completing at 3.3, leaves the
      // reason from 3.6.
      row.slower = Reason(r);
      continue;
    }
    row.completed = true;
    row.pace = pace;
    row.spareBullets = r.spareBullets;
    row.spareSeconds = r.spareSeconds;
    break;
  }
  return row;
}

std::string DifficultyTable::Header() {
  return "| level | slowest pace (s) | spare bullets | spare seconds | one rung slower fails by |\n"
         "|---:|---:|---:|---:|:---|";
}

std::string DifficultyTable::Line(const Row& row) {
  char buf[160];
  if (row.completed)
    std::snprintf(buf, sizeof buf, "| %d | %.1f | %d | %.0f | %s |", row.level, row.pace, row.spareBullets,
                  row.spareSeconds, row.slower.c_str());
  else
    std::snprintf(buf, sizeof buf, "| %d | not completed | - | - | %s |", row.level, row.slower.c_str());
  return buf;
}

int DifficultyTable::Run(int first, int last, const PlayFn& play, std::ostream& out) {
  out << Header() << '\n';
  out.flush();
  int rc = 0;
  for (int level = first; level <= last; ++level) {
    Row row = Measure(level, play);
    // A failed level sets the exit code, but later levels are still measured.
    if (!row.completed) rc = 1;
    out << Line(row) << '\n';
    out.flush();
  }
  return rc;
}

}  // namespace glimmerfold
