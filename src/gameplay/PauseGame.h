#pragma once
// The two scene buttons of the in-level pause page.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class PauseGame : public Behaviour {
 public:
  PauseGame();

  // "restartBtn": the level controller's restart (time scale 1, this level again).
  void RestartGame();
  // "pauseHomeBtn": time scale 1, the loading scene towards "Menu".
  void GoToHome();
};

}  // namespace glimmerfold
