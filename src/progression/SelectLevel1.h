#pragma once
// Theme 2 of the older themed flow ("LevelSelection2"): levels 9 to 16. It always offers its
// first eight tiles (see FixedThemeLevels).
#include "progression/FixedThemeLevels.h"

namespace glimmerfold {

class SelectLevel1 : public FixedThemeLevels {
 public:
  static inline int levelnum = 0;  // level chosen in theme 2
  static constexpr int kFirstLevel = 9;

  SelectLevel1() : FixedThemeLevels(2, kFirstLevel, levelnum) {}

  void Start() override;
};

}  // namespace glimmerfold
