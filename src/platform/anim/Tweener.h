#pragma once
// Animations of an object's position, scale, rotation and opacity over time.
//
// "To" tweens animate from the value the object has when the tween starts (after its
// delay) to the given one. "From" tweens put the object at the given start at once — it
// waits there through the delay — and animate back to the value it had at the call.
// One-axis variants (MoveToY...) and TweenOptions::axes leave the other axes alone.
//
// Tweens advance at step 5 of the frame, from the frame after the call, by game time
// (they stand still at time scale 0) unless ignoreTimeScale; the delay counts on the same
// clock. A tween holds while its object is inactive and ends silently when the object is
// gone. When a tween starts, running tweens of the same kind on the object with a common
// axis stop (the newer one wins). Fades act on the object's CanvasGroup when it has one,
// otherwise on every FadeTarget (images, texts, screen pictures...) of the object and its
// children.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Engine.h"

class GameObject;

// Axis masks of TweenOptions::axes.
namespace TweenAxes {
inline constexpr int X = 1, Y = 2, Z = 4, XY = 3, XYZ = 7;
}

struct TweenOptions {
  float delay = 0;  // seconds before it starts
  Ease ease = Ease::EaseOutExpo;
  bool local = false;                // moves and rotations: local values (true) or world ones
  bool ignoreTimeScale = false;      // count real seconds: runs at time scale 0
  int axes = TweenAxes::XYZ;         // which components of the vector are animated
  std::function<void()> onComplete;  // after the last value is applied (not when stopped or gone)
};

// The usual options in one call: MoveFromY(obj, -800, 1, TweenWith(Ease::EaseOutExpo, 0.8f, true)).
inline TweenOptions TweenWith(Ease ease, float delay = 0, bool local = false, int axes = TweenAxes::XYZ) {
  TweenOptions o;
  o.ease = ease;
  o.delay = delay;
  o.local = local;
  o.axes = axes;
  return o;
}

class Tweener : public EngineSystem {
 public:
  static void MoveTo(const Ref<GameObject>& obj, Vector3 position, float time, TweenOptions opts = {});
  static void MoveFrom(const Ref<GameObject>& obj, Vector3 position, float time, TweenOptions opts = {});
  static void MoveToX(const Ref<GameObject>& obj, float x, float time, TweenOptions opts = {});
  static void MoveToY(const Ref<GameObject>& obj, float y, float time, TweenOptions opts = {});
  static void MoveToZ(const Ref<GameObject>& obj, float z, float time, TweenOptions opts = {});
  static void MoveFromX(const Ref<GameObject>& obj, float x, float time, TweenOptions opts = {});
  static void MoveFromY(const Ref<GameObject>& obj, float y, float time, TweenOptions opts = {});
  static void MoveFromZ(const Ref<GameObject>& obj, float z, float time, TweenOptions opts = {});
  // Local scale (the `local` option does not matter).
  static void ScaleTo(const Ref<GameObject>& obj, Vector3 scale, float time, TweenOptions opts = {});
  static void ScaleFrom(const Ref<GameObject>& obj, Vector3 scale, float time, TweenOptions opts = {});
  // Euler degrees; each angle turns the short way round.
  static void RotateTo(const Ref<GameObject>& obj, Vector3 euler, float time, TweenOptions opts = {});
  static void RotateFrom(const Ref<GameObject>& obj, Vector3 euler, float time, TweenOptions opts = {});
  // Opacity 0..1 (see the note above on what fades).
  static void FadeTo(const Ref<GameObject>& obj, float alpha, float time, TweenOptions opts = {});
  static void FadeFrom(const Ref<GameObject>& obj, float alpha, float time, TweenOptions opts = {});
  // Shakes the local scale by up to `amount` and returns it to where it was (the easing
  // option does not apply: the shake is a decaying sine).
  static void PunchScale(const Ref<GameObject>& obj, Vector3 amount, float time, TweenOptions opts = {});

  // Stops every tween of the object; its values stay where they are.
  static void Stop(const Ref<GameObject>& obj);
  // Has a tween, waiting for its delay or running.
  static bool IsTweening(const Ref<GameObject>& obj);
  // Tweens of every object, waiting or running.
  static int Count();

  void OnTweens() override;

  Tweener();
  ~Tweener() override;
  struct Tween;  // inside the engine

 private:
  static Tweener& Get();
  static void Add(std::unique_ptr<Tween> tween);
  void Begin(Tween& t);
  void Apply(Tween& t, float progress);
  std::vector<std::unique_ptr<Tween>> tweens_;
};
