/*
 * Hands five "from" tweens to Tweener, each ending at the pose the object has in the scene, so
 * moving a button in the layout also moves its landing place. An unassigned reference drops only
 * its own tween.
 */
#include "menus/MenuUiAnimation.h"

#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"

namespace glimmerfold {

void MenuUiAnimation::Start() {
  ButtonsTwn();
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
}

void MenuUiAnimation::ButtonsTwn() {
  if (playBtn) Tweener::MoveFromY(playBtn, -800, 1.f, TweenWith(Ease::EaseOutExpo, 0.8f, true));
  if (setBtn) Tweener::MoveFromY(setBtn, -800, 1.f, TweenWith(Ease::EaseOutExpo, 0.95f, true));
  if (titleParent) {
    Vector3 e = titleParent->transform().localEulerAngles();
    // Only X swings; y and z repeat the object's present angles.
    Tweener::RotateFrom(titleParent, {-90, e.y, e.z}, 1.5f, TweenWith(Ease::EaseOutElastic, 0.1f, true, TweenAxes::X));
  }
  // The pops overlap the rises: playBtn arrives at 0.8 + 1 = 1.8 s, while achBtn starts at 1.5 s.
  for (auto [button, delay] : {std::pair{achBtn, 1.5f}, std::pair{lbBtn, 1.7f}}) {
    if (!button) continue;
    Vector3 s = button->transform().localScale();
    Tweener::ScaleFrom(button, {0, 0, s.z}, 0.4f, TweenWith(Ease::EaseOutElastic, delay, false, TweenAxes::XY));
  }
}

void MenuUiAnimation::Fields(FieldTable& t) { GF_FIELDS(t, playBtn, setBtn, titleParent, achBtn, lbBtn); }

}  // namespace glimmerfold
