/*
 * Turns a pointer press into thrown projectiles. Update does the throwing and only schedules
 * CountShot by its registered name, so the count and the "Check" message run after the touch loop
 * and not inside it. TempBool is static: one value is shared by all instances, and kRunState holds
 * its reset to false.
 */
#include "gameplay/aim/Shooting.h"

#include "gameplay/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/object/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Input.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

namespace {
// Start values at every application start.
const RunState::Reset kRunState([] { Shooting::TempBool = false; });
}  // namespace

Shooting::Shooting() {
  RegisterMethod("CountShot", [this] { CountShot(); });
}

void Shooting::Update() {
  if (!Input::GetMouseButtonDown(0) || Input::touchCount() == 0 || !button) return;
  for (const Touch& touch : Input::touches()) {
    if (!button->GetScreenRect().Contains(touch.position)) continue;
    if (gun) {
      if (auto* animator = gun->GetComponentInChildren<Animator>(true)) {
        animator->Play("shoot");
      } else if (auto* clips = gun->GetComponentInChildren<Animation>(true)) {
        clips->Play("shoot");
      }
    }
    // The animation has been started by now, so a press refused here still moves the gun.
    if (GameManager::bulletcount >= 1 && Time::timeScale == 1 && bullet && barrelEnd) {
      GameObject* shot = Instantiate(bullet, barrelEnd->position(), barrelEnd->rotation());
      if (auto* rb = shot->GetComponent<Rigidbody>()) rb->AddForce(barrelEnd->forward() * 20000.f);
      TempBool = true;
      Invoke("CountShot", 0);
    } else {
      TempBool = false;
    }
  }
}

void Shooting::CountShot() {
  // The reduction goes first so that "Check" judges a level in which this shot is already counted.
  if (GameManager::instance) GameManager::instance->ReduceBullets();
  if (GameObject* gm = GameObject::Find("GameManager")) gm->SendMessage("Check");
}

}  // namespace glimmerfold
