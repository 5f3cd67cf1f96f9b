/*
 * Scrolls a content object sideways by drag, glide and spring, all through its local x.
 * OnPointer() decides when a press becomes a drag and moves the content with the finger; Update()
 * measures the speed meanwhile and, after the release, spends it on a glide or a spring back to
 * the nearer end. The two share the drag flag, the last position and both velocities. Limits() is
 * worked out afresh from the children at each use, so added or hidden children count at once.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace {

// A critically damped spring towards `target` that takes about `smoothTime` seconds;
// `speed` carries over between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite for a smooth time of 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x): at x = 1 it gives 1 / 2.715, about 0.368. It stays between 0 and 1
  // however long the frame is.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

void ScrollRect::OnAttached() {
  RectTransform::Of(gameObject());
  Engine::Current().System<UISystem>();
}

float ScrollRect::Position() const { return content ? content->transform().localPosition().x : 0.f; }

void ScrollRect::SetPosition(float x) {
  if (!content) return;
  Vector3 p = content->transform().localPosition();
  if (p.x == x) return;
  p.x = x;
  content->transform().SetLocalPosition(p);
}

float ScrollRect::PixelsPerUnit() const {
  const float s = std::fabs(transform().lossyScale().x);
  return s > 0 ? s : 1.f;
}

float ScrollRect::ViewWidth() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  return rt ? std::max(1.f, rt->size().x) : 1.f;
}

Vector2 ScrollRect::Limits() const {
  if (!content) return {0, 0};
  auto* rt = gameObject().GetComponent<RectTransform>();
  // The view's centre measured from its pivot: 0 for a centred pivot, half the width for a pivot
  // at the left edge.
  const float centre = rt ? (0.5f - rt->pivot.x) * rt->size().x : 0.f;
  const float scale = content->transform().localScale().x;
  float lo = 0, hi = 0;
  bool any = false;
  for (Transform* child : content->transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    const float x = child->localPosition().x * scale;
    lo = any ? std::min(lo, x) : x;
    hi = any ? std::max(hi, x) : x;
    any = true;
  }
  // The ends are where the outermost active children sit on the view's centre; their widths play
  // no part. Children at 0, 300 and 600 with centre 0 let the content move from -600 to 0. With no
  // active child both ends are the centre.
  return {centre - hi, centre - lo};
}

float ScrollRect::RubberBand(float over) const {
  const float view = ViewWidth();
  // In a 400 wide view an overshoot of 100 shows as about 48; however far the finger goes, the
  // result stays below the view's width.
  return (1.f - 1.f / (over * 0.55f / view + 1.f)) * view;
}

// Returns true only on the call where a press turns into a drag, once the pointer is more than
// dragThreshold from the press point in any direction.
bool ScrollRect::OnPointer(bool down, bool held, bool up, Vector2 screen, bool overView) {
  if (!isActiveAndEnabled() || !content) {
    tracking_ = dragging_ = false;
    return false;
  }
  if (down) {
    tracking_ = overView;
    dragging_ = false;
    if (tracking_) {
      // A finger on the view catches a glide.
      pressAt_ = screen;
      startPosition_ = lastPosition_ = Position();
      velocity_ = springVelocity_ = 0;
      stillSeconds_ = 0;
    }
    return false;
  }
  bool started = false;
  if (tracking_ && held) {
    if (!dragging_ && glm::length(screen - pressAt_) > dragThreshold) {
      dragging_ = true;
      started = true;
    }
    if (dragging_) {
      // The content follows the finger from where the press began; past an end it gives way less and less.
      float target = startPosition_ + (screen.x - pressAt_.x) / PixelsPerUnit();
      const Vector2 lim = Limits();
      if (target > lim.y) target = lim.y + RubberBand(target - lim.y);
      if (target < lim.x) target = lim.x - RubberBand(lim.x - target);
      SetPosition(target);
    }
  }
  // velocity_ is kept on release, for the next Update() to glide with.
  if (up || !held) tracking_ = dragging_ = false;
  return started;
}

void ScrollRect::Update() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  // The drag speed below divides by dt.
  if (dt <= 0) return;
  float pos = Position();
  if (dragging_) {
    // The speed of the last few frames of the drag is what a release flings with.
    // A finger that rests a moment before it lifts flings nothing.
    const float now = (pos - lastPosition_) / dt;
    // Smooths the speed: at 60 frames a second each frame moves it halfway to the newest value, at
    // 30 or fewer it takes that value outright.
    velocity_ += (now - velocity_) * std::min(1.f, dt * 30.f);
    stillSeconds_ = pos == lastPosition_ ? stillSeconds_ + dt : 0.f;
    if (stillSeconds_ >= kRestSeconds) velocity_ = 0;
    lastPosition_ = pos;
    return;
  }
  const Vector2 lim = Limits();
  if (pos > lim.y || pos < lim.x) {
    // Past an end: spring back, carrying what is left of a fling into the spring.
    if (springVelocity_ == 0) springVelocity_ = velocity_;
    const float bound = pos > lim.y ? lim.y : lim.x;
    pos = SmoothDamp(pos, bound, springVelocity_, elasticity, dt);
    // The spring only creeps up on the end, so the last hundredth is snapped.
    if (std::fabs(pos - bound) < 0.01f) {
      pos = bound;
      springVelocity_ = 0;
    }
    // The fling now lives in springVelocity_; left here, it would start a new glide once the
    // content is back in range.
    velocity_ = 0;
    SetPosition(pos);
  } else if (inertia && velocity_ != 0) {
    springVelocity_ = 0;
    // decelerationRate is the share of speed left after one second, whatever the frame rate: at
    // 0.1, a speed of 1000 drops to about 316 in half a second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < 1.f) velocity_ = 0;
    // Not clamped: a glide may run past an end, and the next Update() then springs it back.
    SetPosition(pos + velocity_ * dt);
  } else {
    velocity_ = springVelocity_ = 0;
  }
  lastPosition_ = Position();
}

void ScrollRect::Fields(FieldTable& t) {
  GF_FIELDS(t, content);
  t.Add("velocity", velocity_);
  t.Add("dragging", dragging_);
  GF_FIELDS(t, inertia, dragThreshold);
}
