#pragma once
// The counts kept in the saved progress (coins, scores, levels, the gun, sessions) held to
// the ranges the game can show and count on. A store edited by other software or written
// by an older version may hold any 32-bit value; each one out of range is put back once at
// start with a log line, and sums of coins and scores stop at the 32-bit limit instead of
// wrapping.
#include <climits>

namespace glimmerfold {

class StoredCounts {
 public:
  // a + b, held within the 32-bit range (coins and scores never wrap).
  static int Add(int a, int b);
  // Brings every stored count into its range (one log line for each value changed).
  // `levelCount` is the number of levels on the level page.
  static void BringIntoRange(int levelCount);
};

}  // namespace glimmerfold
