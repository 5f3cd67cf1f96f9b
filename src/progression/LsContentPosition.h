#pragma once
// On the strip of level icons: when it starts, the strip slides so that the highest
// unlocked level sits where level 1 sits at x = 0 (slots are 310 units apart).
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class LsContentPosition : public Behaviour {
 public:
  static constexpr int kSlotWidth = 310;  // canvas units between two level icons

  void Start() override;
};

}  // namespace glimmerfold
