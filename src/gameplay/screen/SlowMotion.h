#pragma once
// The short episode after the last green bottle: switched on by enabling the script (the
// level's main camera carries it, disabled). For 0.6 s the time scale is held at 1 every
// frame, and for the last 0.2 s the physics step is also set to 0.02 s; then the script
// switches itself off. The very first enabling runs the timing routine twice (from the
// enabling and from the start), a frame apart at most.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class SlowMotion : public Behaviour {
 public:
  SlowMotion();

  void OnEnable() override;
  void Start() override;
  void Update() override;

  bool slowMoActive() const { return slowMo; }

 private:
  Routine slowMoTime();
  void BeginEpisode();

  bool slowMo = false;  // from the start of an episode until its first wait ends
};

}  // namespace glimmerfold
