#pragma once
// A text drawn straight on the screen at the object's screen point (position as a fraction
// of the screen) plus a pixel offset; the anchor says which point of the text sits there.
#include <string>

#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/ui/FadeTarget.h"
#include "platform/ui/TextAnchor.h"

class ScreenText : public Behaviour, public FadeTarget {
 public:
  std::string text;
  Vector2 pixelOffset{0, 0};
  int fontSize = 16;  // pixels
  TextAnchor anchor = TextAnchor::UpperLeft;
  Color color = Color::White();
  bool bold = false;

  // The anchor point in screen pixels.
  Vector2 GetScreenPoint() const;

  float fadeAlpha() const override { return color.a; }
  void SetFadeAlpha(float alpha) override { color.a = alpha; }
  void Fields(FieldTable& t) override;
};
