#pragma once
// Four flocks, each released from its own point on its own frame count: every frame each
// counter grows by its step (single precision) and, at its threshold, resets to 0 and
// releases a copy that lives 10 s. Counted in rendered frames, not seconds.
//   a: +0.01, 5  -> every 500 frames, set1 at barrelEnd
//   b: +0.02, 12 -> every 600 frames, set2 at canpos
//   c: +0.03, 20 -> every 667 frames, set3 at redpos
//   d: +0.04, 15 -> every 376 frames, set4 at greenpos
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class Transform;

namespace glimmerfold {

class birdinstanciate : public Behaviour {
 public:
  Template set1, set2, set3, set4;
  Ref<Transform> barrelEnd, canpos, redpos, greenpos;
  float a = 0, b = 0, c = 0, d = 0;  // frame counters; a start value shifts the first release

  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
