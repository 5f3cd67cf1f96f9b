#pragma once
// A picture (or a plain colour rectangle) filling its RectTransform, optionally only
// partly: fill bars and radial timers.
#include <string>

#include "platform/ui/Graphic.h"

enum class FillMethod {
  Horizontal,  // from the left edge
  Vertical,    // from the bottom edge
  Radial360    // clockwise from the top
};

class Image : public Graphic {
 public:
  std::string sprite;      // picture name; empty: a plain rectangle of `color`
  float fillAmount = 1.f;  // 0..1 of the rectangle shown
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;  // fit the picture inside the rectangle without stretching

  void Fields(FieldTable& t) override;
};
