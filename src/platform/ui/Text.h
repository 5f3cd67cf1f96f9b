#pragma once
// A line or block of text laid out in its RectTransform. Texts let taps through unless
// raycastTarget is set (a button whose only graphic is its label must set it).
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units (scaled to pixels with the canvas)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;

  Text() {
    color = {0.196f, 0.196f, 0.196f, 1};
    raycastTarget = false;
  }

  void Fields(FieldTable& t) override;
};
