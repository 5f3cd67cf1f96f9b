#pragma once
// A 3D button of the camera-flight menu: a press on its collider punches its scale and,
// 0.1 s later, acts on the object's own name (OnClickFun): flights of the menu, the result
// scenes' way back, the failed level's next, the share reward, the settings view.
#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class OnMouseDownBtns : public Behaviour {
 public:
  AudioClipPtr btnSound;  // "buttonSound", loaded when the object starts

  // Seconds between the press and the action.
  static constexpr float kActionDelay = 0.1f;

  OnMouseDownBtns();

  void Start() override;
  void OnMouseDown() override;
  void OnClickFun();
};

}  // namespace glimmerfold
