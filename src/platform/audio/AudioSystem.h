#pragma once
// Audio playback of the engine: keeps the list of voices, moves their positions on at the
// end of every frame by the frame's real (unscaled) seconds × pitch, ends the voices whose
// clip ran out, and hands the list to the AudioOutput. Created on first use
// (Engine::System<AudioSystem>()); AudioSource talks to it, game code rarely needs to.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/object/Engine.h"

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // Installs an output (not owned; null goes back to the silent one). Voices already
  // playing are started on the new output at their current positions.
  void SetOutput(AudioOutput* output);
  AudioOutput& output() { return *output_; }

  const std::vector<AudioVoice>& voices() const { return voices_; }
  // The voices of one source (main voice first, if any).
  std::vector<const AudioVoice*> VoicesOf(const AudioSource& source) const;

  // Used by AudioSource.
  void PlayMain(AudioSource& source);
  void PlayOneShot(AudioSource& source, const AudioClipPtr& clip, float volumeScale);
  void StopAll(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  AudioVoice* MainVoice(const AudioSource& source);
  const AudioVoice* MainVoice(const AudioSource& source) const;

  void OnEndOfFrame() override;

 private:
  void Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot, float volumeScale);
  static void Refresh(AudioVoice& v);  // volume, pitch, loop and pause from the source

  std::vector<AudioVoice> voices_;
  NullAudioOutput null_;
  AudioOutput* output_ = &null_;
  int nextId_ = 1;
};
