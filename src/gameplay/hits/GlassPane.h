#pragma once
// A pane of glass in front of targets: it stops shots until it breaks. The first hit cracks
// it (a zigzag of cracks, less see-through); the `hitsToBreak`-th shatters it with the
// bottle-shot sound and removes it. Not a target: it counts for nothing on the HUD.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class GlassPane : public Behaviour {
 public:
  int hitsToBreak = 2;
  int hits = 0;  // taken so far

  // Called by the hit table for a shot on the pane's tag "Glass".
  void TakeHit();
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
