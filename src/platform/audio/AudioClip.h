#pragma once
// A sound: a name, a length in seconds and, on demand, its samples (mono float, -1..1,
// 44100 per second). Clips are made in code (see ClipLibrary); the samples are built the
// first time someone asks for them (the audio output does, the headless game never does),
// then kept. Hold clips as AudioClipPtr; one clip may play on many sources at once.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Generator = std::function<std::vector<float>()>;

  // A clip whose samples come from generate(), called at most once, on first use.
  AudioClip(std::string name, float lengthSeconds, Generator generate = {});
  // A clip from ready samples; its length follows from their count.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);

  const std::string& name() const { return name_; }
  // Seconds at pitch 1.
  float length() const { return length_; }
  // The samples (built now if needed; empty for a clip without a generator). Thread-safe.
  const std::vector<float>& samples() const;
  bool samplesReady() const;

 private:
  std::string name_;
  float length_ = 0;
  Generator generate_;
  mutable std::once_flag once_;
  mutable std::vector<float> samples_;
  mutable std::atomic<bool> ready_{false};
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
