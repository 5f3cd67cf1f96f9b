#pragma once
// Text placed in the 3D world (score pops, labels on 3D buttons). Data only: the renderer
// draws it in the object's plane facing -Z (towards a camera looking along +Z), scaled by
// the transform. A line is characterSize × fontSize / 10 world units tall (fontSize 0
// counts as 13); '\n' starts a new line.
#include <string>

#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

class TextMesh : public Behaviour {
 public:
  // Which point of the text block sits at the object's position.
  enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
  enum class Alignment { Left, Center, Right };

  std::string text;
  float characterSize = 1.f;
  int fontSize = 0;
  Color color = Color::White();
  Anchor anchor = Anchor::UpperLeft;
  Alignment alignment = Alignment::Left;
  float lineSpacing = 1.f;

  // Height of one line in local units (before the transform's scale).
  float lineHeight() const { return characterSize * float(fontSize > 0 ? fontSize : 13) / 10.f; }

  void Fields(FieldTable& t) override;
};
