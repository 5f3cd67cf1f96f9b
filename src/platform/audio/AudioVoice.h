#pragma once
// One sound being played: the main clip of a source, or one of its overlapping one-shots.
// The AudioSystem keeps the list; an AudioOutput mixes it.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/base/Ref.h"

class AudioSource;

struct AudioVoice {
  int id = 0;               // unique for the engine's life, never reused
  Ref<AudioSource> source;  // the source that plays it (null once the source is gone)
  AudioClipPtr clip;
  double position = 0;    // seconds into the clip
  float volume = 1;       // what is heard: source volume × volumeScale × listener volume, 0 when muted
  float volumeScale = 1;  // a one-shot's own scale (already inside volume)
  float pitch = 1;        // playback speed (1 normal, 0.5 half speed and an octave down)
  bool loop = false;
  bool oneShot = false;  // started by PlayOneShot
  bool paused = false;   // the source is paused (AudioListener::pause is passed separately)
};
