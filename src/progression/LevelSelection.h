#pragma once
// The older level selection scene's scaler. For now only its shared level count: the level
// controller picks the shot allowance entry level - 1.
class LevelSelection {
 public:
  // The older selection copies "UnlockedLevels" into it; in the current flow it stays 1.
  static inline int level = 1;
};
