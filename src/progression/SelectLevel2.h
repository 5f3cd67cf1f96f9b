#pragma once
// Theme 3 of the older themed flow ("LevelSelection3"): levels 17 to 24. On the first visit it
// offers only its first tile, eight afterwards (see FixedThemeLevels).
#include "progression/FixedThemeLevels.h"

namespace glimmerfold {

class SelectLevel2 : public FixedThemeLevels {
 public:
  static inline int levelnum = 0;  // level chosen in theme 3
  static constexpr int kFirstLevel = 17;

  SelectLevel2() : FixedThemeLevels(3, kFirstLevel, levelnum) {}

  void Start() override;
};

}  // namespace glimmerfold
