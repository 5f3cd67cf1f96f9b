/*
 * Mutes or unmutes the audio source on its own object, once, from the stored music switch.
 */
#include "menus/CheckBgSound.h"

#include "core/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

void CheckBgSound::Start() {
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source) {
    LogWarning("CheckBgSound: '" + gameObject().name + "' has no audio source to mute");
    return;
  }
  // A key that was never stored reads as 0 and leaves the source audible.
  source->mute = PrefStore::GetInt(PrefKeys::musicKey, 0) != 0;
}

}  // namespace glimmerfold
