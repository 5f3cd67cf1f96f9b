/*
 * Plays five staggered lists on each enable and undoes them on disable. OnEnable blocks the
 * images, records every listed pose in homes_ and only then starts the tweens through Walk;
 * OnDisable stops them, writes the poses back and frees the images at once.
 */
#include "menus/Trackstweener.h"

#include <string>

#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

namespace glimmerfold {

namespace {

// Walks a list: entry i waits first + i × step, whether it is assigned or not.
template <class Fn>
void Walk(const std::vector<Ref<GameObject>>& list, float first, float step, bool mustBeAssigned, const char* listName,
          Fn&& animate) {
  for (size_t i = 0; i < list.size(); ++i) {
    // In fromRight_obj entry 2 waits 0.1 + 2 × 0.2 = 0.5 s, even when entry 1 is empty, so a gap
    // does not shift later objects.
    const float delay = first + step * float(i);
    if (!list[i]) {
      if (mustBeAssigned)
        LogError(std::string("Trackstweener: every entry of ") + listName + " must be set; entry " + std::to_string(i) +
                 " is empty and is skipped");
      continue;
    }
    animate(list[i], delay);
  }
}

}  // namespace

Trackstweener::Trackstweener() {
  RegisterMethod("EnableRayCasts", [this] { EnableRayCasts(); });
}

void Trackstweener::OnEnable() {
  for (auto& image : Test)
    if (image) image->raycastTarget = false;
  // Covers the first entries (0.1 s delay + 0.5 s flight); entry 3 of fromLeft_obj still flies
  // until 0.9 s.
  Invoke("EnableRayCasts", kTapBlockSeconds);

  homes_.clear();
  // All poses are read before the first tween, since one read later could be a displaced start. An
  // object in two lists is recorded twice with the same pose.
  for (auto* list : {&movefrom_obj, &fromLeft_obj, &scalefrom_obj, &fromDown_obj, &fromRight_obj})
    for (auto& obj : *list)
      if (obj) homes_.push_back({obj, obj->transform().position(), obj->transform().localScale()});

  const float v = float(val);
  auto moveFrom = [](Vector3 offset) {
    // Captured by value, because the returned function outlives the parameter.
    return [offset](const Ref<GameObject>& obj, float delay) {
      Tweener::MoveFrom(obj, obj->transform().position() + offset, kMoveSeconds, TweenWith(Ease::EaseOutExpo, delay));
    };
  };
  Walk(movefrom_obj, 0.f, 0.1f, false, "movefrom_obj", moveFrom({0, v, 0}));
  Walk(fromLeft_obj, 0.1f, 0.1f, false, "fromLeft_obj", moveFrom({-v, 0, 0}));
  Walk(scalefrom_obj, 0.1f, 0.1f, true, "scalefrom_obj", [](const Ref<GameObject>& obj, float delay) {
    Tweener::ScaleFrom(obj, Vec3::zero, kMoveSeconds, TweenWith(Ease::EaseOutBack, delay));
  });
  Walk(fromDown_obj, 0.1f, 0.1f, true, "fromDown_obj", moveFrom({0, -v, 0}));
  Walk(fromRight_obj, 0.1f, 0.2f, false, "fromRight_obj", moveFrom({1000, 0, 0}));
}

void Trackstweener::OnDisable() {
  for (auto& home : homes_) {
    if (!home.obj) continue;
    // Stopped first, or a running tween could move the object away again after the reset.
    Tweener::Stop(home.obj);
    home.obj->transform().SetPosition(home.position);
    home.obj->transform().SetLocalScale(home.scale);
  }
  homes_.clear();
  // A call left pending could cut short the tap block of an entrance started soon after.
  CancelInvoke("EnableRayCasts");
  EnableRayCasts();
}

void Trackstweener::EnableRayCasts() {
  for (auto& image : Test)
    if (image) image->raycastTarget = true;
}

void Trackstweener::Fields(FieldTable& t) { t.Add("val", val); }

}  // namespace glimmerfold
