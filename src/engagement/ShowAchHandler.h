#pragma once
// On an achievements button: a click logs a line and goes to the framework object.
// The click listener is added to the button on the same object when it starts.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class ShowAchHandler : public Behaviour {
 public:
  void Start() override;
  void OnClick();
};

}  // namespace glimmerfold
