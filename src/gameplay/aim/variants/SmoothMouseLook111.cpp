/*
 * Passes control to the SmoothMouseLook on the same object, if present, and prepares the
 * crosshair, all within one Start.
 */
#include "gameplay/aim/variants/SmoothMouseLook111.h"

#include "gameplay/aim/SmoothMouseLook.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

void SmoothMouseLook111::Start() {
  if (auto* look = gameObject().GetComponent<SmoothMouseLook>()) look->SetEnabled(true);
  SetEnabled(false);
  gameManager_ = GameObject::Find("GameManager");
  // A screen 800 wide gives an inset of {-20, -20, 40, 40}: a square centred on its anchor.
  float w = float(Screen::width());
  if (GameObject* dummy = GameObject::Find("dummy"))
    if (auto* cross = dummy->GetComponent<ScreenPicture>())
      cross->pixelInset = {-0.025f * w, -0.025f * w, 0.05f * w, 0.05f * w};
}

}  // namespace glimmerfold
