#pragma once
// The settings page of the menu scene: two switches, sound effects ("soundKey") and music
// ("musicKey"), each 0 for on and 1 for off. Of each pair of objects exactly one shows:
// the "on" object while the switch is on. Turning music on or off is heard at once on the
// menu track; later page changes follow the music rule with the new value.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class Settings : public Behaviour {
 public:
  Ref<GameObject> soundOnBtn, soundOffBtn;
  Ref<GameObject> musicOnBtn, musicOffBtn;

  Settings();

  // Shows the stored state of both switches.
  void Start() override;
  void Fields(FieldTable& t) override;

  // Toggles sound effects.
  void CheckSound();
  // Toggles music; the menu track (MenuCs track 0) goes to full volume or silent.
  void CheckMusic();
};

}  // namespace glimmerfold
