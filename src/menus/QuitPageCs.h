#pragma once
// The quit prompt of the camera-flight menu: the flight menu's back handler toggles it on
// its menu place (CheckQuit), and a tap on its 3D buttons answers: "yesBtnQuit" quits the
// game, "noBtnQuit" hides the prompt and the dimming background 0.3 s later.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class QuitPageCs : public Behaviour {
 public:
  Ref<GameObject> quitPage;  // the prompt, hidden when this starts
  Ref<GameObject> blackBg;   // the flight menu's dimming background (its blackBg), set with the scene

  QuitPageCs();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void CheckQuit();   // shown: hide both; hidden: show both
  void CancelQuit();  // hide both
};

}  // namespace glimmerfold
