#pragma once
// A picture drawn straight on the screen, used by the HUD of the level and the older
// scenes. The object's position gives a point as a fraction of the screen (x, y in 0..1),
// the pixel inset places the rectangle relative to that point in pixels, and the object's
// scale adds that fraction of the screen to the size, centred on the point (objects carry
// scale 0, which a new picture sets, so the inset alone gives the size). Higher z draws on top.
#include <string>

#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/FadeTarget.h"

class ScreenPicture : public Behaviour, public FadeTarget {
 public:
  std::string texture;  // picture name; empty: a plain rectangle of `color`
  Color color = Color::White();
  Rect pixelInset{0, 0, 100, 100};  // pixels, relative to the object's screen point

  // The rectangle in screen pixels, whether the picture is shown or not.
  Rect GetScreenRect() const;
  // Inside the rectangle, while the object is active and the picture enabled.
  bool HitTest(Vector2 screenPoint) const;

  float fadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float alpha) override { color.a = alpha; }
  void Fields(FieldTable& t) override;

 protected:
  void OnAttached() override;
};
