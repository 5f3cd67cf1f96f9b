/*
 * Plays one random clip when an effect object starts and ties its pitch to the game's time scale.
 * Start finds the source that Update goes on adjusting, even when no clip was played.
 */
#include "gameplay/hits/AS_SoundOnHit.h"

#include "core/PrefKeys.h"
#include "gameplay/spawners/GameRandom.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

float AS_SoundOnHit::Pitch() { return Time::timeScale < 0.5f ? 0.5f : Time::timeScale; }

void AS_SoundOnHit::Start() {
  audiosource = gameObject().GetComponent<AudioSource>();
  if (!audiosource || Sounds.empty()) return;
  // Set before playing, so the clip begins at the right pitch; a time scale of 0.2 gives 0.5.
  audiosource->pitch = Pitch();
  // An effect like any other: silent while the player has switched effects off.
  if (PrefStore::GetInt(PrefKeys::soundKey, 0) != 0) return;
  const AudioClipPtr& clip = Sounds[size_t(GameRandom::Range(0, int(Sounds.size())))];
  if (clip) audiosource->PlayOneShot(clip);
}

void AS_SoundOnHit::Update() {
  if (audiosource) audiosource->pitch = Pitch();
}

}  // namespace glimmerfold
