/*
 * Keeps both switches in PrefStore and mirrors them in pairs of objects. Start only displays the
 * stored values; the toggles read the store afresh, show the opposite state and write it back, so
 * the store decides and not the visible object. A key that was never written counts as on.
 */
#include "menus/Settings.h"

#include "core/PrefKeys.h"
#include "menus/MenuCs.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {

void ShowPair(const Ref<GameObject>& on, const Ref<GameObject>& off, bool switchOn) {
  if (on) on->SetActive(switchOn);
  if (off) off->SetActive(!switchOn);
}

void SetMenuTrackVolume(float volume) {
  // The tests run left to right, so entry 0 is touched only once the controller and a filled list
  // are known to exist.
  if (!MenuCs::_instance || MenuCs::_instance->allSounds.empty() || !MenuCs::_instance->allSounds[0]) return;
  MenuCs::_instance->allSounds[0]->volume = volume;
}

}  // namespace

Settings::Settings() { GF_METHODS(CheckSound, CheckMusic); }

void Settings::Start() {
  ShowPair(soundOnBtn, soundOffBtn, PrefStore::GetInt(PrefKeys::soundKey, 0) == 0);
  ShowPair(musicOnBtn, musicOffBtn, PrefStore::GetInt(PrefKeys::musicKey, 0) == 0);
}

void Settings::CheckSound() {
  // The old "off" is also the new "on": a stored 1 shows the on object and writes 0. Other nonzero
  // values count as off too.
  const bool wasOff = PrefStore::GetInt(PrefKeys::soundKey, 0) != 0;
  ShowPair(soundOnBtn, soundOffBtn, wasOff);
  PrefStore::SetInt(PrefKeys::soundKey, wasOff ? 0 : 1);
}

void Settings::CheckMusic() {
  const bool wasOff = PrefStore::GetInt(PrefKeys::musicKey, 0) != 0;
  ShowPair(musicOnBtn, musicOffBtn, wasOff);
  PrefStore::SetInt(PrefKeys::musicKey, wasOff ? 0 : 1);
  // Set here directly because MenuCs::PlaySound changes no volume while music is off, so it would
  // not silence the track.
  SetMenuTrackVolume(wasOff ? 1.f : 0.f);
}

void Settings::Fields(FieldTable& t) { GF_FIELDS(t, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn); }

}  // namespace glimmerfold
