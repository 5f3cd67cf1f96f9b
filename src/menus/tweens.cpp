/*
 * Plays one entrance on each enable, chosen by buttonTween: EntranceOf supplies offset and time,
 * OnEnable displaces the object and tweens it home, and OnDisable restores the position so that
 * repeated entrances do not add up.
 */
#include "menus/tweens.h"

#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

namespace {

struct Entrance {
  Vector3 offset;
  float seconds;
};

// The offset and time of an entrance; false for a value that has none.
bool EntranceOf(Tweenbuttons kind, Entrance& out) {
  switch (kind) {
    case Tweenbuttons::slideToLeftSide:
      out = {{-20, 0, 0}, 2.f};
      return true;
    case Tweenbuttons::slideToRightSide:
      out = {{20, 0, 0}, 1.f};
      return true;
    case Tweenbuttons::slideToRightSide1:
      out = {{20, 0, 0}, 1.5f};
      return true;
    case Tweenbuttons::bringToTop:
      out = {{0, 40, 0}, 1.f};
      return true;
    case Tweenbuttons::bringToDown:
      out = {{0, -40, 0}, 2.f};
      return true;
    case Tweenbuttons::popup:
      out = {{-20, -10, 0}, 0.5f};
      return true;
    default:
      return false;
  }
}

}  // namespace

void tweens::OnEnable() {
  // Read before Translate, as it is both the tween's target and the place OnDisable returns to.
  startPos = transform().localPosition();
  const TweenOptions cubic = TweenWith(Ease::EaseOutCubic, 0, true);
  // This kind is not displaced first; it travels from where it stands to zero, and OnDisable
  // brings it back for the next time.
  if (buttonTween == Tweenbuttons::inGameEndScroller) {
    Tweener::MoveTo(&gameObject(), Vec3::zero, 1.f, cubic);
    return;
  }
  Entrance e;
  if (!EntranceOf(buttonTween, e)) return;
  // The offset follows the object's own axes. With no rotation or parent scaling, a popup at (100,
  // 50) starts from (80, 40).
  transform().Translate(e.offset, Space::Self);
  Tweener::MoveTo(&gameObject(), startPos, e.seconds, cubic);
}

void tweens::OnDisable() {
  // The tween has to end first, or it could overwrite the restored position.
  Tweener::Stop(&gameObject());
  transform().SetLocalPosition(startPos);
}

void tweens::Fields(FieldTable& t) {
  buttonTweenField_ = int(buttonTween);
  t.Add("buttonTween", buttonTweenField_);
  GF_FIELDS(t, startPos);
}

}  // namespace glimmerfold
