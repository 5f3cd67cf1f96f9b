#include "render/SdlAudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#include "platform/base/Log.h"

namespace gf::render {

struct SdlAudioOutput::Impl {
  struct Voice {
    int id = 0;
    AudioClipPtr clip;  // keeps the samples alive
    const std::vector<float>* samples = nullptr;
    double position = 0;  // in clip samples
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool done = false;
  };
  mutable std::mutex mutex;
  std::vector<Voice> voices;  // guarded by mutex
  bool paused = false;        // the listener's pause, guarded by mutex
  bool open = false;
  bool warned = false;
  int deviceRate = AudioClip::kSampleRate;
  float limiterGain = 1;  // the limiter's current gain, 0..1; only the mixing thread moves it
  std::thread preparer;
  std::atomic<bool> stopPreparing{false};
};

namespace {

// SDL2_mixer is loaded when the device is first opened, not with the game: it brings some
// twenty libraries of its own (decoders, synthesisers) that would otherwise be mapped and
// linked before the first picture, and the game only needs it to open the device.
struct Mixer {
  void* library = nullptr;
  decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_HookMusic) hookMusic = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  std::string error;  // why it cannot be loaded (empty once loaded)
};

const Mixer& LoadMixer() {
  static const Mixer mixer = [] {
    Mixer m;
    m.library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!m.library) {
      const char* e = dlerror();
      m.error = e ? e : "SDL2_mixer not found";
      return m;
    }
    auto find = [&m](auto& slot, const char* name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(m.library, name));
      if (!slot && m.error.empty()) m.error = std::string("SDL2_mixer has no ") + name;
    };
    find(m.openAudioDevice, "Mix_OpenAudioDevice");
    find(m.querySpec, "Mix_QuerySpec");
    find(m.hookMusic, "Mix_HookMusic");
    find(m.closeAudio, "Mix_CloseAudio");
    return m;
  }();
  return mixer;
}

void MusicHook(void* user, Uint8* stream, int len) {
  auto* self = static_cast<SdlAudioOutput*>(user);
  std::memset(stream, 0, size_t(len));
  self->Mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() : impl_(std::make_unique<Impl>()) {}
SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(std::vector<AudioClipPtr> clips) {
  Impl& d = *impl_;
  if (d.open) return true;
  const Mixer& mix = LoadMixer();
  if (!mix.error.empty()) {
    if (!d.warned) Log("No audio device: the game runs silent (" + mix.error + ")");
    d.warned = true;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (!d.warned) Log(std::string("No audio device: the game runs silent (") + SDL_GetError() + ")");
    d.warned = true;
    return false;
  }
  // Exactly float stereo at the clips' rate: SDL converts for the device when it must.
  if (mix.openAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
    if (!d.warned) Log(std::string("No audio device: the game runs silent (") + SDL_GetError() + ")");
    d.warned = true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  mix.querySpec(&freq, &format, &channels);
  d.deviceRate = freq > 0 ? freq : AudioClip::kSampleRate;
  mix.hookMusic(MusicHook, this);
  d.open = true;
  Log(std::string("Audio on ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ", " +
      std::to_string(d.deviceRate) + " Hz");
  d.stopPreparing = false;
  // Only the samples are built over there.
  d.preparer = std::thread([&d, clips = std::move(clips)] {
    for (const AudioClipPtr& clip : clips) {
      if (d.stopPreparing) break;
      clip->samples();
    }
  });
  return true;
}

void SdlAudioOutput::Close() {
  Impl& d = *impl_;
  d.stopPreparing = true;
  if (d.preparer.joinable()) d.preparer.join();
  if (!d.open) return;
  const Mixer& mix = LoadMixer();
  mix.hookMusic(nullptr, nullptr);
  mix.closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(d.mutex);
  d.voices.clear();
  d.open = false;
}

bool SdlAudioOutput::isOpen() const { return impl_->open; }

void SdlAudioOutput::StartVoice(const AudioVoice& v) {
  Impl& d = *impl_;
  if (!v.clip) return;
  // Building samples can take a moment the first time; it happens outside the lock.
  const std::vector<float>* samples = &v.clip->samples();
  Impl::Voice voice;
  voice.id = v.id;
  voice.clip = v.clip;
  voice.samples = samples;
  voice.position = v.position * AudioClip::kSampleRate;
  voice.volume = v.volume;
  voice.pitch = v.pitch;
  voice.loop = v.loop;
  voice.paused = v.paused;
  std::lock_guard lock(d.mutex);
  std::erase_if(d.voices, [&](const Impl::Voice& x) { return x.id == v.id; });
  d.voices.push_back(std::move(voice));
}

void SdlAudioOutput::StopVoice(int id) {
  std::lock_guard lock(impl_->mutex);
  std::erase_if(impl_->voices, [id](const Impl::Voice& x) { return x.id == id; });
}

void SdlAudioOutput::Update(const std::vector<AudioVoice>& voices, bool paused, float) {
  Impl& d = *impl_;
  std::lock_guard lock(d.mutex);
  d.paused = paused;
  for (Impl::Voice& mine : d.voices)
    for (const AudioVoice& v : voices)
      if (v.id == mine.id) {
        mine.volume = v.volume;
        mine.pitch = v.pitch;
        mine.loop = v.loop;
        mine.paused = v.paused;
        break;
      }
  // Voices that ran out in the mixer wait here for the system's StopVoice.
}

int SdlAudioOutput::activeVoices() const {
  std::lock_guard lock(impl_->mutex);
  int n = 0;
  for (const auto& v : impl_->voices) n += v.done ? 0 : 1;
  return n;
}

void SdlAudioOutput::Mix(float* out, int frames) {
  Impl& d = *impl_;
  std::lock_guard lock(d.mutex);
  if (d.paused) return;
  const double rateRatio = double(AudioClip::kSampleRate) / double(d.deviceRate);
  for (Impl::Voice& v : d.voices) {
    if (v.done || v.paused || !v.samples || v.samples->empty() || v.pitch <= 0) continue;
    const std::vector<float>& s = *v.samples;
    const double n = double(s.size());
    const double step = double(v.pitch) * rateRatio;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        v.position = std::fmod(v.position, n);
      }
      size_t i0 = size_t(v.position);
      size_t i1 = i0 + 1 < s.size() ? i0 + 1 : (v.loop ? 0 : i0);
      float t = float(v.position - double(i0));
      float sample = (s[i0] + (s[i1] - s[i0]) * t) * v.volume;
      out[2 * i] += sample;
      out[2 * i + 1] += sample;
      v.position += step;
    }
  }
  Limit(out, frames, d.limiterGain, d.deviceRate);
}

void SdlAudioOutput::Limit(float* out, int frames, float& gain, int rate) {
  // The gain drops at once to what keeps the loudest channel at the ceiling (so nothing is
  // ever cut off) and comes back smoothly, so the loud moment ducks without a crackle.
  const float release = 1.f - std::exp(-1.f / (kRelease * float(rate > 0 ? rate : AudioClip::kSampleRate)));
  for (int i = 0; i < frames; ++i) {
    float& l = out[2 * i];
    float& r = out[2 * i + 1];
    l *= kHeadroom;
    r *= kHeadroom;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const float needed = peak > kCeiling ? kCeiling / peak : 1.f;
    gain = needed < gain ? needed : gain + (1.f - gain) * release;
    if (gain > needed) gain = needed;
    l = std::clamp(l * gain, -kCeiling, kCeiling);
    r = std::clamp(r * gain, -kCeiling, kCeiling);
  }
}

}  // namespace gf::render
