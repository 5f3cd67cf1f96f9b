#pragma once
// The themed level selection. For now only the level chosen there, which the level
// controller compares with "UnlockTheme1" on completion.
class SelectLevel {
 public:
  static inline int levelnum = 0;  // 1-based level chosen in theme 1; 0 in the current flow
};
