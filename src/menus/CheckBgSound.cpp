#include "menus/CheckBgSound.h"

#include "core/PrefKeys.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

void CheckBgSound::Start() {
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source) {
    LogWarning("CheckBgSound: '" + gameObject().name + "' has no audio source to mute");
    return;
  }
  source->mute = PrefStore::GetInt(PrefKeys::musicKey, 0) != 0;
}
