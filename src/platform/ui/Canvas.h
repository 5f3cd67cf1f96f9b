#pragma once
// The root of a screen-space UI: its objects draw over the 3D view. A root canvas sits at
// the screen centre, scaled by scaleFactor() so that its reference resolution fits the
// screen (canvas units = reference pixels). A canvas nested in another one only groups.
//
// Two ways to fit: a fixed blend of the width and height (MatchWidthOrHeight), or Expand,
// which matches the width on a screen narrower than the reference and the height on a
// wider one, so the whole reference page is always on screen and the canvas grows in the
// other direction (controls anchored to the edges then move out to them).
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

class Canvas : public Behaviour {
 public:
  enum class ScaleMode { MatchWidthOrHeight, Expand };

  Vector2 referenceResolution{1280, 720};
  ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
  // With MatchWidthOrHeight: 0 fits the width, 1 the height, between: a blend (geometric
  // mean at 0.5).
  float matchWidthOrHeight = 0.5f;
  // Higher draws on top and takes taps first.
  int sortingOrder = 0;

  // Screen pixels per canvas unit, from Screen::width()/height().
  float scaleFactor() const;
  // The canvas size in canvas units (the screen divided by the scale factor).
  Vector2 size() const;
  // Not inside another canvas.
  bool isRootCanvas() const;
  // The root canvas above (or on) an object, or null.
  static Canvas* RootOf(const GameObject& obj);

  // Puts a root canvas at the screen centre with its scale; done every frame and on demand.
  void Place();

  void Fields(FieldTable& t) override;

 protected:
  void OnAttached() override;
};
