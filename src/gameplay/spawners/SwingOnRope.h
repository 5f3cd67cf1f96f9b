#pragma once
// A pendulum: turns its object to and fro about its local z axis (the view axis of a rope
// hung facing the player), `amplitude` degrees either side over one `period`. The swing
// runs on game time, so it stands still under the mission panel and the pause page.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class SwingOnRope : public Behaviour {
 public:
  float amplitude = 35;  // degrees either side of hanging straight down
  float period = 2.4f;   // seconds for a swing there and back
  float phase = 0;       // fraction of a period the swing starts at

  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  float elapsed_ = 0;  // game seconds swung
};

}  // namespace glimmerfold
