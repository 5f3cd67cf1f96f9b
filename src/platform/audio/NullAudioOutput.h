#pragma once
// An output that hears nothing: the headless default. Counts the calls so tests can see them.
#include "platform/audio/AudioOutput.h"

class NullAudioOutput : public AudioOutput {
 public:
  int started = 0;
  int stopped = 0;
  int updates = 0;
  void StartVoice(const AudioVoice&) override { ++started; }
  void StopVoice(int) override { ++stopped; }
  void Update(const std::vector<AudioVoice>&, bool, float) override { ++updates; }
};
