#pragma once
// The back key of the camera-flight menu, kept across scenes: in "Menu" it flies back one
// place (gun selection -> menu, level selection -> gun selection, settings -> menu) or, on
// the menu place, opens or closes the scene's quit prompt (QuitPageCs); in the older
// result scenes ("LevelComplete", "LevelFailedd") it returns to "Menu" opened on the gun
// selection. Acts on the frame the key goes down. One lives per run.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class NavigationBack : public Behaviour {
 public:
  // The one of this run.
  static inline Ref<NavigationBack> instance;

  void Awake() override;
  void Update() override;
  void Navigate();
};

}  // namespace glimmerfold
