/*
 * Switches full screen off and on again, with a stored preference deciding whether it happens at
 * all.
 */
#include "gameplay/screen/FullScreenController.h"

#include "core/PrefKeys.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"

namespace glimmerfold {

FullScreenController::FullScreenController() {
  // Invoke in Awake asks for the method by this name, so the two strings must match.
  RegisterMethod("ShowFullScreen", [this] { ShowFullScreen(); });
}

void FullScreenController::Awake() {
  if (PrefStore::GetInt(PrefKeys::EnableFullScreen, 0) != 0) return;
  Screen::fullScreen = false;
  Invoke("ShowFullScreen", 1);
}

void FullScreenController::ShowFullScreen() {
  Screen::fullScreen = true;
  PrefStore::SetInt(PrefKeys::EnableFullScreen, 1);
}

}  // namespace glimmerfold
