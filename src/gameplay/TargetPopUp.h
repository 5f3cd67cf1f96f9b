#pragma once
// The mission panel shown at the start of a level: targets, bullets and seconds to beat.
// It hides the HUD while it is up; its close control lets the level run.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class TargetPopUp : public Behaviour {
 public:
  Ref<Text> targetTxt;
  Ref<Text> bulletTxt;
  Ref<Text> timeTxt;
  Ref<GameObject> HUD;  // the HUD root

  TargetPopUp();

  void Start() override;
  void Fields(FieldTable& t) override;

  // Bound to the close control "missionCloseBtn": the level's pending start-up freeze is
  // cancelled, time scale 1, HUD shown, panel hidden.
  void ClosePopUp();

 private:
  // 0.01 s after the start: hide the HUD and fill the panel from the level controller.
  void AssignValues();
};

}  // namespace glimmerfold
