#pragma once
// Makes the AudioSystem's voices audible through SDL2_mixer: the device is opened by the
// mixer (44100 Hz stereo) and the game's voices are mixed in its music hook, each at its
// own volume and pitch (resampled), looping or not, all held while the listener pauses.
// The sum is taken down by kHeadroom and then through a peak limiter, so overlapping
// sounds (a shot and the glass it breaks) get quieter together instead of clipping.
// Without a working audio device the game runs silent and says so once in the log
// (SDL_AUDIODRIVER=dummy gives a device that plays into nothing).
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

namespace gf::render {

class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;

  // Opens the device; false (logged once) when there is none. Builds the samples of `clips`
  // on a worker thread so that the first shot does not wait for them.
  bool Open(std::vector<AudioClipPtr> clips = {});
  void Close();
  bool isOpen() const;

  void StartVoice(const AudioVoice& voice) override;
  void StopVoice(int voiceId) override;
  void Update(const std::vector<AudioVoice>& voices, bool paused, float masterVolume) override;

  // Voices being mixed now.
  int activeVoices() const;

  // Gain on the sum of the voices (about -3 dB), so two loud sounds rarely meet the limiter.
  static constexpr float kHeadroom = 0.7f;
  // The limiter's ceiling (about -1 dB of full scale): no output sample goes above it.
  static constexpr float kCeiling = 0.89f;
  // Seconds the limiter takes to give back about two thirds of a gain cut.
  static constexpr float kRelease = 0.08f;

  // Mixes `frames` stereo frames of the current voices into out (added to what is there).
  // The device calls it; tests call it directly.
  void Mix(float* out, int frames);

 private:
  // Headroom and the limiter over one mixed block; `gain` carries over between blocks.
  static void Limit(float* out, int frames, float& gain, int rate);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf::render
