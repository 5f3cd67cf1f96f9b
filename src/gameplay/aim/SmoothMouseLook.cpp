/*
 * Drives aiming and ray-based fire from touches. Awake finds the guns and seeds the yaw, Start
 * binds the on-screen pictures, and Update then sorts the touches: those outside the shoot button
 * feed FollowDrag, and a new one on the button goes to TryShot. The turn is applied once, after
 * the loop, from whatever offset and offset1 hold by then. The flag test is shared with
 * HitTable::Apply, which uses it to limit what one shot can hit.
 */
#include "gameplay/aim/SmoothMouseLook.h"

#include <cmath>
#include <string>

#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "gameplay/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/visual/Camera.h"

namespace glimmerfold {

SmoothMouseLook::SmoothMouseLook() { GF_METHODS(ShootMuzzle, DeactivateMuzzle); }

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
  // The remainder keeps its sign: 370 becomes 10 and -370 becomes -10. It stays inside -360..360,
  // so the default pitch limits never cut it, while the default yaw limits turn 100 into 85.
  return Mathf::Clamp(std::fmod(angle, 360.f), min, max);
}

int SmoothMouseLook::SelectedGunIndex() {
  int n = PrefStore::GetInt(PrefKeys::SelectedGunNumber, 0);
  // 0 is the normal state of a player who has not opened the gun page yet: the first gun.
  if (n == 0) return 0;
  if (n < 1 || n > 10) {
    Log("SelectedGunNumber should be 1 to 10, found " + std::to_string(n) + "; showing gun 1");
    return 0;
  }
  return n - 1;
}

void SmoothMouseLook::Awake() {
  // The list only grows; entries beyond ten are kept, and the hiding loop below covers them too.
  if (TotalGuns.size() < 10) TotalGuns.resize(10);
  for (int i = 0; i < 10; ++i) TotalGuns[size_t(i)] = GameObject::Find("Gun" + std::to_string(i + 1));
  for (auto& gun : TotalGuns)
    if (gun) gun->SetActive(false);
  shownGun_ = SelectedGunIndex();
  if (TotalGuns[size_t(shownGun_)]) TotalGuns[size_t(shownGun_)]->SetActive(true);

  // Update writes an absolute rotation from rotationY, so the yaw has to start from the camera's
  // own heading.
  if (Camera* cam = Camera::main()) rotationY = cam->transform().eulerAngles().y;
  if (GameObject* dummy = GameObject::Find("dummy")) t1 = dummy->GetComponent<ScreenPicture>();
  gameManagerObject_ = GameObject::Find("GameManager");
}

void SmoothMouseLook::Start() {
  float w = float(Screen::width());
  // Both sides derive from the screen width, which keeps the crosshair square: at 1000 pixels it
  // is 50 by 50, starting 25 before its anchor on each axis.
  if (t1) t1->pixelInset = {-0.025f * w, -0.025f * w, 0.05f * w, 0.05f * w};
  if (GameObject* b = GameObject::Find("shoot-button")) shootbutton = b->GetComponent<ScreenPicture>();
  if (GameObject* p = GameObject::Find("touchpad")) touchpad_ = p->GetComponent<ScreenPicture>();
  offset = offset1 = 0;
  if (auto* rb = gameObject().GetComponent<Rigidbody>()) rb->freezeRotation = true;
}

void SmoothMouseLook::Update() {
  if (Time::timeScale == 0) return;
  Camera* cam = Camera::main();
  Ray centre = cam ? cam->ScreenPointToRay(Vector2(float(Screen::width()) / 2, float(Screen::height()) / 2)) : Ray{};

  for (const Touch& touch : Input::touches()) {
    bool onButton = shootbutton && shootbutton->GetScreenRect().Contains(touch.position);
    if (!onButton) {
      FollowDrag(touch);
      // A finger can slide off the button before it lifts, so the released picture is restored
      // here as well.
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) ShowShootPicture(false);
    } else if (touch.phase == TouchPhase::Began) {
      if (TryShot(centre)) return;  // a fired shot ends the frame's work: no turn this frame
    } else if (touch.phase == TouchPhase::Ended) {
      ShowShootPicture(false);
    }
  }

  rotationX = ClampAngle(rotationX - offset, minimumX, maximumX);
  rotationY = ClampAngle(rotationY + offset1, minimumY, maximumY);
  transform().SetRotation(Quat::Euler(rotationX, rotationY, 0));
}

bool SmoothMouseLook::TryShot(const Ray& centre) {
  // Cleared for each attempt; a flag left over from the last hit would make Apply ignore the next
  // bottle, character or pane.
  test = false;
  PlayShootAnimation();
  if (GameManager::instance) GameManager::instance->ReduceBullets();
  if (SoundController::Static) SoundController::Static->playgunshot();
  ShowShootPicture(true);
  // An attempt refused here has already been animated, counted and sounded. Returning false lets
  // Update go on with the other touches and the turn.
  if (GameManager::bulletcount < 1 || Time::timeScale != 1) return false;

  if (bulletNew && barrelEnd) Instantiate(bulletNew, barrelEnd->position(), barrelEnd->rotation(), barrelEnd.get());
  RaycastHit hit;
  if (Physics::Raycast(centre, hit, 1000.f) && hit.gameObject()) HitTable::Apply(*hit.gameObject(), effects(), test);
  return true;
}

HitTable::Effects SmoothMouseLook::effects() const {
  // The values are matched by position, so their order must follow the members of
  // HitTable::Effects.
  return {particalsBlue, particalsGreen, particalsYellow, particalsPink, particalsSpcl, whiteBlood};
}

void SmoothMouseLook::PlayShootAnimation() {
  if (size_t(shownGun_) >= TotalGuns.size() || !TotalGuns[size_t(shownGun_)]) return;
  GameObject& gun = *TotalGuns[size_t(shownGun_)];
  if (auto* animator = gun.GetComponentInChildren<Animator>(true)) {
    animator->Play("Shoot");
  } else if (auto* clips = gun.GetComponentInChildren<Animation>(true)) {
    clips->Play("Shoot");
  }
}

void SmoothMouseLook::ShowShootPicture(bool pressed) {
  if (!shootbutton || !GameManager::instance) return;
  shootbutton->texture = pressed ? GameManager::instance->shootDown : GameManager::instance->shootUp;
}

void SmoothMouseLook::ShootMuzzle() {
  if (!muzzle) return;
  muzzle->SetActive(true);
  Invoke("DeactivateMuzzle", 0.3f);
}

void SmoothMouseLook::DeactivateMuzzle() {
  if (muzzle) muzzle->SetActive(false);
}

void SmoothMouseLook::Fields(FieldTable& t) {
  GF_FIELDS(t, rotationX, rotationY, minimumX, maximumX, minimumY, maximumY, onpress, initx, inity, xdiff, ydiff,
            offset, offset1, test, muzzle);
}

}  // namespace glimmerfold
