/*
 * Picks the field of view from the screen's shape.
 */
#include "gameplay/screen/CameraFit.h"

#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/visual/Camera.h"

namespace glimmerfold {

void CameraFit::Start() {
  // Without a positive height there is no ratio to take, so the scene's value stays.
  if (Screen::height() <= 0) return;
  float ratio = float(Screen::width()) / float(Screen::height());
  if (ratio / 1.7777778f < 1.f)
    if (auto* cam = gameObject().GetComponent<Camera>()) cam->fieldOfView = 70;
}

}  // namespace glimmerfold
