#pragma once
// Where voices become sound. The AudioSystem owns the truth (what plays, where, how long);
// an output only makes it audible. The windowed game installs a mixer-backed output
// (src/render/), headless runs use NullAudioOutput.
//
// Contract (all calls on the main thread, from AudioSystem at the end of each frame or
// right away when a voice starts or stops):
//   StartVoice(v)  a voice began; v.position is where to start (0 for a fresh Play).
//                  v.clip->samples() gives mono float samples at AudioClip::kSampleRate;
//                  building them may take a few milliseconds the first time, so an output
//                  may prepare clips it expects (ClipLibrary) at start-up.
//   StopVoice(id)  the voice ended (its clip ran out), was stopped, restarted, or its
//                  source was disabled or destroyed. Never called twice for one id.
//   Update(voices, paused, masterVolume)
//                  once per frame after the positions advanced: every live voice with its
//                  current volume (already scaled by mute, source and one-shot volume and
//                  listener volume), pitch, loop and pause flag. paused is
//                  AudioListener::pause: hold every voice. masterVolume is
//                  AudioListener::volume, for outputs that prefer to apply it themselves
//                  (it is already inside each voice's volume).
// An output must not call back into AudioSystem from these calls.
#include <vector>

#include "platform/audio/AudioVoice.h"

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void StartVoice(const AudioVoice& voice) = 0;
  virtual void StopVoice(int voiceId) = 0;
  virtual void Update(const std::vector<AudioVoice>& voices, bool paused, float masterVolume) = 0;
};
