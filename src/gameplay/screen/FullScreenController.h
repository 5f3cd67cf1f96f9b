#pragma once
// On every launch until one has lived for a second: full screen off, and back on 1 s later,
// after which "EnableFullScreen" = 1 stops it for good.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class FullScreenController : public Behaviour {
 public:
  FullScreenController();

  void Awake() override;

  void ShowFullScreen();
};

}  // namespace glimmerfold
