#include "core/StoredCounts.h"

#include <string>

#include "core/PrefKeys.h"
#include "platform/base/Log.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

int StoredCounts::Add(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return int(sum);
}

void StoredCounts::BringIntoRange(int levelCount) {
  struct Range {
    const char* key;
    int min, max;
    int below, above;  // what a value under min or over max becomes
  };
  const Range ranges[] = {
      // Completing the last level stores one more than there are levels.
      {PrefKeys::unlockedLevels, 0, levelCount + 1, 1, levelCount + 1},
      {PrefKeys::totalmoney, 0, INT_MAX, 0, INT_MAX},
      {PrefKeys::totalScore, 0, INT_MAX, 0, INT_MAX},
      // A level adds to its start score, so that has room to grow.
      {PrefKeys::Score, 0, 1000000, 0, 0},
      // Gun 1 is always owned; 0 means none chosen yet.
      {PrefKeys::SelectedGunNumber, 0, 10, 1, 1},
      // Each start adds one.
      {PrefKeys::SessionCount, 0, INT_MAX - 1, 0, INT_MAX - 1},
      {PrefKeys::ScocialBtnType, 0, 3, 0, 0},
      {PrefKeys::UnlockedLevels, 0, INT_MAX - 1, 0, INT_MAX - 1},
      {PrefKeys::TotalScore, 0, INT_MAX, 0, INT_MAX},
  };
  for (const Range& r : ranges) {
    if (!PrefStore::HasKey(r.key)) continue;
    const int v = PrefStore::GetInt(r.key, r.min);
    if (v >= r.min && v <= r.max) continue;
    const int sound = v < r.min ? r.below : r.above;
    LogWarning(std::string("Saved \"") + r.key + "\" was " + std::to_string(v) + ", outside " + std::to_string(r.min) +
               ".." + std::to_string(r.max) + "; set to " + std::to_string(sound));
    PrefStore::SetInt(r.key, sound);
  }
}

}  // namespace glimmerfold
