/*
 * Runs drag look and three on-screen buttons from one scheduled step. Step reads the touches as
 * they are when it runs, passes each to FollowDrag, tests it against the buttons, and turns the
 * object once after the loop.
 */
#include "gameplay/aim/variants/DelayedTwoThumbLook.h"

#include "core/SoundController.h"
#include "gameplay/aim/SmoothMouseLook.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Input.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

multitouch::multitouch() {
  RegisterMethod("Step", [this] { Step(); });
}

void multitouch::Update() { Invoke("Step", 1); }

void multitouch::Step() {
  for (const Touch& touch : Input::touches()) {
    const Vector2 p = touch.position;
    FollowDrag(touch);
    const std::pair<const Ref<ScreenPicture>*, Vector3> buttons[] = {
        {&shootbutton, Vec3::up * 0.5f}, {&left, Vec3::forward * 0.5f}, {&right, Vec3::back * 0.5f}};
    for (auto& [button, move] : buttons) {
      // An unassigned button is skipped, and the loop does not stop at a match, so overlapping
      // buttons all react to the touch.
      if (!*button || !(*button)->GetScreenRect().Contains(p)) continue;
      if (SoundController::Static) SoundController::Static->playgunshot();
      // Limited to the beginning of a touch, so holding a button moves the cube just once.
      if (touch.phase == TouchPhase::Began && cube) cube->transform().Translate(move, Space::World);
    }
  }
  rotationX = SmoothMouseLook::ClampAngle(rotationX - offset, minimumX, maximumX);
  rotationY = SmoothMouseLook::ClampAngle(rotationY + offset1, minimumY, maximumY);
  transform().SetRotation(Quat::Euler(rotationX, rotationY, 0));
}

void multitouch::Fields(FieldTable& t) { GF_FIELDS(t, rotationX, rotationY, offset, offset1); }

}  // namespace glimmerfold
