#pragma once
// Something a canvas draws: the base of Image and Text. It lives on an object with a
// RectTransform (added when missing) under a Canvas.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/FadeTarget.h"

class RectTransform;

class Graphic : public Behaviour, public FadeTarget {
 public:
  Color color = Color::White();
  // Takes taps (a tap target): the topmost one under the pointer gets the press, even
  // when fully transparent by its colour.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;

  float fadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float alpha) override { color.a = alpha; }

 protected:
  void OnAttached() override;
};
