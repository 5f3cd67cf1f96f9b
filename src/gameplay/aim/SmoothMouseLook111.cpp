/*
 * Hands a rig over to the SmoothMouseLook on the same object, if there is one, in a single Start.
 */
#include "gameplay/aim/SmoothMouseLook111.h"

#include "gameplay/aim/SmoothMouseLook.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ScreenPicture.h"

void SmoothMouseLook111::Start() {
  if (auto* look = gameObject().GetComponent<SmoothMouseLook>()) look->SetEnabled(true);
  // Disabling itself does not leave Start; the crosshair is still sized below.
  SetEnabled(false);
  gameManager_ = GameObject::Find("GameManager");
  float w = float(Screen::width());
  if (GameObject* dummy = GameObject::Find("dummy"))
    if (auto* cross = dummy->GetComponent<ScreenPicture>()) cross->pixelInset = {-0.025f * w, -0.025f * w, 0.05f * w, 0.05f * w};
}
