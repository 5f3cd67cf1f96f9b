/*
 * Keeps one list of voices for all sources and tells the output about each start and stop. Sources
 * add and remove voices as they are called; the end of each frame copies the sources' current
 * settings into the voices, moves them on, drops finished ones and passes the rest to the output.
 * A voice leaves the list before its StopVoice call.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/RunState.h"
#include "platform/object/Time.h"

namespace {
const RunState::Reset kRunState([] {
  AudioListener::pause = false;
  AudioListener::volume = 1.f;
});
}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
  // An installed output is not owned, so it must still exist here or have been replaced through
  // SetOutput.
  for (auto& v : voices_) output_->StopVoice(v.id);
  // The switches belong to one run of the game; the next engine starts from the defaults.
  AudioListener::pause = false;
  AudioListener::volume = 1.f;
}

void AudioSystem::SetOutput(AudioOutput* output) {
  AudioOutput* next = output ? output : &null_;
  if (next == output_) return;
  for (auto& v : voices_) output_->StopVoice(v.id);
  output_ = next;
  for (auto& v : voices_) output_->StartVoice(v);
}

// The pointers lead into voices_ and hold only until a voice is added or removed.
std::vector<const AudioVoice*> AudioSystem::VoicesOf(const AudioSource& source) const {
  std::vector<const AudioVoice*> out;
  if (const AudioVoice* main = MainVoice(source)) out.push_back(main);
  for (auto& v : voices_)
    if (v.oneShot && v.source.get() == &source) out.push_back(&v);
  return out;
}

void AudioSystem::Refresh(AudioVoice& v) {
  AudioSource* s = v.source.get();
  if (!s) return;
  // The one-shot scale has no upper limit: source volume 0.5, scale 2 and listener volume 0.8 give
  // 0.8, but 1, 2 and 1 give 2.
  float vol =
      std::clamp(s->volume, 0.f, 1.f) * std::max(v.volumeScale, 0.f) * std::clamp(AudioListener::volume, 0.f, 1.f);
  v.volume = s->mute ? 0.f : vol;
  v.pitch = std::max(s->pitch, 0.f);
  v.loop = !v.oneShot && s->loop;
  v.paused = s->paused_;
}

void AudioSystem::Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot, float volumeScale) {
  AudioVoice v;
  v.id = nextId_++;
  v.source = Ref<AudioSource>(&source);
  v.clip = clip;
  v.oneShot = oneShot;
  v.volumeScale = volumeScale;
  Refresh(v);
  voices_.push_back(v);
  output_->StartVoice(voices_.back());
}

void AudioSystem::PlayMain(AudioSource& source) {
  if (AudioVoice* main = MainVoice(source)) {
    // Copied first, because erasing the voice leaves main pointing at something else.
    int id = main->id;
    std::erase_if(voices_, [id](const AudioVoice& v) { return v.id == id; });
    output_->StopVoice(id);
  }
  if (source.clip) Start(source, source.clip, false, 1.f);
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  Start(source, clip, true, volumeScale);
}

void AudioSystem::StopAll(const AudioSource& source) {
  std::vector<int> gone;
  std::erase_if(voices_, [&](const AudioVoice& v) {
    if (v.source.get() != &source) return false;
    gone.push_back(v.id);
    return true;
  });
  for (int id : gone) output_->StopVoice(id);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  if (source.paused_) return false;
  for (auto& v : voices_)
    if (v.source.get() == &source) return true;
  return false;
}

AudioVoice* AudioSystem::MainVoice(const AudioSource& source) {
  for (auto& v : voices_)
    if (!v.oneShot && v.source.get() == &source) return &v;
  return nullptr;
}

const AudioVoice* AudioSystem::MainVoice(const AudioSource& source) const {
  for (auto& v : voices_)
    if (!v.oneShot && v.source.get() == &source) return &v;
  return nullptr;
}

void AudioSystem::OnEndOfFrame() {
  const double dt = Time::unscaledDeltaTime();
  const bool held = AudioListener::pause;
  std::vector<int> ended;
  std::erase_if(voices_, [&](AudioVoice& v) {
    AudioSource* s = v.source.get();
    if (!s) {
      ended.push_back(v.id);
      return true;
    }
    Refresh(v);
    // Comes after Refresh, so volume and mute changes still reach the output while positions stand
    // still.
    if (held || v.paused) return false;
    v.position += dt * double(v.pitch);
    const double length = v.clip ? double(v.clip->length()) : 0.0;
    // The tiny margin lets a position that rounding left just short of the end count as finished.
    if (v.position + 1e-9 < length) return false;
    if (v.loop && length > 0) {
      // Keeps the overshoot, so the loop stays in time: 2.01 in a 2 second clip becomes 0.01. A
      // clip of length 0 never gets here and ends even when looping.
      v.position = std::fmod(v.position, length);
      return false;
    }
    ended.push_back(v.id);
    return true;
  });
  for (int id : ended) output_->StopVoice(id);
  output_->Update(voices_, held, std::clamp(AudioListener::volume, 0.f, 1.f));
}
