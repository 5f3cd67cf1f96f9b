#pragma once
// A view that the player drags to scroll its content: the finger (or the mouse) carries the
// content along, a fling keeps it gliding and slowing down, and past either end it gives
// way elastically and springs back when let go. Horizontal only for now.
//
// The view is its own rectangle (it needs a tap target there so that a press over it is
// seen); `content` is a child whose local x moves. The content may go as far as centring its
// first or its last active child in the view: a strip of slots where each slot can be brought
// to the middle. A press that starts on a button inside the view still clicks it when the
// pointer comes up without having moved more than dragThreshold; once it moves further it is
// a drag, and the button is let go unclicked.
//
// The UI system hands it the primary pointer (OnPointer, step 1 of the frame, before buttons
// are released); the glide and the spring run in Update on real (unscaled) seconds.
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

class ScrollRect : public Behaviour {
 public:
  Ref<GameObject> content;          // the moving child; its local x is the scroll position
  bool inertia = true;              // keeps gliding after a fling
  float decelerationRate = 0.135f;  // share of the glide's speed left after one second
  float elasticity = 0.1f;          // seconds the spring back from past an end takes, about
  float dragThreshold = 10;         // screen pixels a press may move and still be a tap

  // Content units per second (the local x of the content); 0 at rest.
  float velocity() const { return velocity_; }
  bool isDragging() const { return dragging_; }
  // The range of the content's local x: [min, max].
  Vector2 Limits() const;
  // Stops any glide (a page that moves the content itself calls it).
  void StopMovement() { velocity_ = 0; }

  // The frame's primary pointer: pressed this frame, held, released; screen pixels. Returns
  // true on the frame a press over the view turns into a drag (the UI system then lets any
  // pressed button go).
  bool OnPointer(bool down, bool held, bool up, Vector2 screen, bool overView);

  void Update() override;
  void Fields(FieldTable& t) override;

 protected:
  void OnAttached() override;

 private:
  float Position() const;
  void SetPosition(float x);
  float PixelsPerUnit() const;
  float ViewWidth() const;  // content units
  // How far a drag of `over` content units past an end shows: less and less the further it goes.
  float RubberBand(float over) const;

  bool tracking_ = false;  // a press started over the view and is held
  bool dragging_ = false;
  Vector2 pressAt_{0, 0};
  float startPosition_ = 0;
  float lastPosition_ = 0;
  float velocity_ = 0;
  float springVelocity_ = 0;
  float stillSeconds_ = 0;  // the drag has not moved for this long
  static constexpr float kRestSeconds = 0.05f;
};
