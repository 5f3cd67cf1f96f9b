/*
 * Builds a clip's samples at most once, whether they are handed over ready or made by the
 * generator on first request; one once-flag guards both ways.
 */
#include "platform/audio/AudioClip.h"

AudioClip::AudioClip(std::string name, float lengthSeconds, Generator generate)
    : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0), generate_(std::move(generate)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
  float length = float(samples.size()) / float(kSampleRate);
  auto clip = std::make_shared<AudioClip>(std::move(name), length);
  // Spends the flag here, so a later samples() skips its own block and keeps these samples.
  std::call_once(clip->once_, [&] {
    clip->samples_ = std::move(samples);
    clip->ready_ = true;
  });
  return clip;
}

const std::vector<float>& AudioClip::samples() const {
  std::call_once(once_, [this] {
    if (generate_) samples_ = generate_();
    ready_ = true;
  });
  return samples_;
}

bool AudioClip::samplesReady() const { return ready_.load(); }
