/*
 * Turns calls and enable events on a source into voices of the engine's AudioSystem, which holds
 * the playback state; the source itself keeps only its settings and two flags. Starting a sound
 * may create that system, while stopping and querying only use one that already exists. OnEnable,
 * Start and OnDisable share autoPlayed_ so that automatic playback happens once per enable.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

namespace {
AudioSystem& Audio() { return Engine::Current().System<AudioSystem>(); }
AudioSystem* ExistingAudio() { return Engine::Exists() ? Engine::Current().FindSystem<AudioSystem>() : nullptr; }
}  // namespace

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;  // a disabled source plays nothing
  paused_ = false;
  autoPlayed_ = true;
  Audio().PlayMain(*this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  Audio().PlayOneShot(*this, oneShot, volumeScale);
}

void AudioSource::Stop() {
  paused_ = false;
  // Also marks a stop, so a Stop between OnEnable and Start keeps Start from playing.
  autoPlayed_ = true;
  if (auto* a = ExistingAudio()) a->StopAll(*this);
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const {
  auto* a = ExistingAudio();
  return a && a->IsPlaying(*this);
}

float AudioSource::time() const {
  auto* a = ExistingAudio();
  const AudioVoice* v = a ? a->MainVoice(*this) : nullptr;
  return v ? float(v->position) : 0.f;
}

void AudioSource::SetTime(float seconds) {
  auto* a = ExistingAudio();
  AudioVoice* v = a ? a->MainVoice(*this) : nullptr;
  if (!v || !v->clip) return;
  // On a 3 second clip, 5 becomes 3 and -1 becomes 0.
  v->position = std::clamp(double(seconds), 0.0, double(v->clip->length()));
  timeField_ = float(v->position);
}

void AudioSource::OnEnable() {
  autoPlayed_ = false;
  if (playOnAwake && clip) Play();
}

void AudioSource::Start() {
  // The clip may have been set only after the source was attached (and enabled).
  if (playOnAwake && clip && !autoPlayed_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // Must follow Stop(), which has just set the flag.
  autoPlayed_ = false;
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Fields(FieldTable& t) {
  playingField_ = isPlaying();
  timeField_ = time();
  clipName_ = clip ? clip->name() : std::string();
  t.Add("clip", clipName_);
  GF_FIELDS(t, volume, mute, loop, pitch, playOnAwake);
  t.Add("isPlaying", playingField_);
  t.Add("time", timeField_);
}
