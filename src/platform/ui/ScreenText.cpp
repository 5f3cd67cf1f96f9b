/*
 * Turns the object's position into a pixel point: x = 0.5 on a 1280 wide screen with an offset of
 * 10 gives 650.
 */
#include "platform/ui/ScreenText.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"

Vector2 ScreenText::GetScreenPoint() const {
  Vector3 p = transform().position();
  return {p.x * float(Screen::width()) + pixelOffset.x, p.y * float(Screen::height()) + pixelOffset.y};
}

void ScreenText::Fields(FieldTable& t) {
  GF_FIELDS(t, text, fontSize);
  t.Add("alpha", color.a);
}
