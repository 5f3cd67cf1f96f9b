#pragma once
// The ear of the scene (put one on the main camera) and the switches of the whole audio
// output. pause freezes every voice where it is (sources keep reporting isPlaying) until
// it is cleared; volume scales everything that is heard. Both reset to their defaults
// when the engine that played sound goes away.
#include "platform/object/Behaviour.h"

class AudioListener : public Behaviour {
 public:
  static inline bool pause = false;
  static inline float volume = 1.f;  // 0..1
};
