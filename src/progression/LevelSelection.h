#pragma once
// The older level selection's scaler: every picture under it, laid out in pixels for a
// design screen of ScreenWidth x ScreenHeight, is stretched in place and size to the real
// screen when it starts; it then copies the stored "UnlockedLevels" (at least 1) into
// `level`, which the level controller uses to pick its shot allowance entry (level - 1).
// It reacts to no taps.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class LevelSelection : public Behaviour {
 public:
  float ScreenWidth = 1280;  // the design screen (scene data)
  float ScreenHeight = 800;
  float DivideX = 0, DivideY = 0, DivideWidth = 0, DivideHeight = 0;  // ratios of the last picture

  // The stored "UnlockedLevels"; 1 at every start of the game, and in the current flow.
  static inline int level = 1;

  void Start() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
