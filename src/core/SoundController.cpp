/*
 * Plays a scene's sound effects, choosing the audio source by the kind of sound. The public play
 * methods each test the saved switch at the moment of the call, so a changed setting counts from
 * the next sound. Clicks, gun shots and special bottle shots then go to the source on this object,
 * ordinary bottle shots to the pair in audioSources.
 */
#include "core/SoundController.h"

#include "content/ClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

SoundController::SoundController()
    : clickSound(ClipLibrary::Get("Click")),
      GunShoot(ClipLibrary::Get("GunShoot")),
      BottleShoot(ClipLibrary::Get("BottleShoot")),
      SpclBottleShoot(ClipLibrary::Get("SpclBottleShoot")) {
  GF_METHODS(PlayClickSound, playgunshot, Playbottleshoot, playSpclbottleShoot);
}

void SoundController::Start() { Static = this; }

// A missing key reads as 0, so effects are on until the player turns them off.
bool SoundController::EffectsOn() { return PrefStore::GetInt("soundKey", 0) == 0; }

void SoundController::PlayOnOwnSource(const AudioClipPtr& clip) {
  auto* source = gameObject().GetComponent<AudioSource>();
  // Without a source or a clip the sound is dropped silently.
  if (!source || !clip) return;
  source->PlayOneShot(clip);
}

void SoundController::PlayClickSound() {
  if (EffectsOn()) PlayOnOwnSource(clickSound);
}

void SoundController::playgunshot() {
  if (EffectsOn()) PlayOnOwnSource(GunShoot);
}

void SoundController::playSpclbottleShoot() {
  if (EffectsOn()) PlayOnOwnSource(SpclBottleShoot);
}

void SoundController::Playbottleshoot() {
  if (EffectsOn()) swithAudioSources(BottleShoot);
}

void SoundController::swithAudioSources(const AudioClipPtr& clip) {
  if (audioSources.size() < 2 || !audioSources[0] || !audioSources[1]) {
    LogWarning("SoundController: two bottle sources expected, found fewer; the bottle sound is skipped");
    return;
  }
  // The second source is taken without asking whether it is busy too.
  AudioSource* first = audioSources[0].get();
  (first->isPlaying() ? audioSources[1].get() : first)->PlayOneShot(clip);
}

void SoundController::Fields(FieldTable& t) {
  static const std::string none;
  t.Add("clickSound", clickSound ? clickSound->name() : none);
  t.Add("GunShoot", GunShoot ? GunShoot->name() : none);
  t.Add("BottleShoot", BottleShoot ? BottleShoot->name() : none);
  t.Add("SpclBottleShoot", SpclBottleShoot ? SpclBottleShoot->name() : none);
}

}  // namespace glimmerfold
