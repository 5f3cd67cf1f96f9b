/*
 * Places text by screen fractions and publishes its text, size and alpha.
 */
#include "platform/ScreenText.h"

#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

Vector2 ScreenText::GetScreenPoint() const {
  Vector3 p = transform().position();
  // Position x 0.5 on an 800-wide screen with offset 10 gives 410.
  return {p.x * float(Screen::width()) + pixelOffset.x, p.y * float(Screen::height()) + pixelOffset.y};
}

void ScreenText::Fields(FieldTable& t) {
  t.Add("text", text);
  t.Add("fontSize", fontSize);
  t.Add("alpha", color.a);
}
